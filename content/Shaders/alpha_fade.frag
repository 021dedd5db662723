uniform float _AlphaFade;  // 1 hides.

vec4 Shade() { return MainTexture(vUv) * vColor * (1.0 - clamp(_AlphaFade, 0.0, 1.0)); }
