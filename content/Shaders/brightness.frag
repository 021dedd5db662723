// Lightens, or with a negative value darkens.

uniform float _Brightness;

vec4 Shade() {
    vec4 color = MainTexture(vUv) * vColor;
    return vec4(clamp(color.rgb + _Brightness * color.a, 0.0, color.a), color.a);
}
