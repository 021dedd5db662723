in float vLeft;

vec4 Shade() { return MainTexture(vUv) * vLeft; }
