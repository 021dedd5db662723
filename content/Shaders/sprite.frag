vec4 Shade() { return MainTexture(vUv) * vColor; }
