// Pass 0 blurs across and pass 1 up and down. Sampling between texels makes seven taps do the work of thirteen.

uniform vec2 _TexelSize;

vec4 PairAt(vec2 offset) { return MainTexture(vUv + offset) + MainTexture(vUv - offset); }

vec4 Shade() {
    vec2 texel = PASS == 0 ? vec2(_TexelSize.x, 0.0) : vec2(0.0, _TexelSize.y);
    return MainTexture(vUv) * 0.1370 + PairAt(texel * 1.4584) * 0.2393 + PairAt(texel * 3.4040) * 0.1394 +
           PairAt(texel * 5.3518) * 0.0528;
}
