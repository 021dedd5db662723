// Fades out along v.

vec4 Shade() { return vColor * pow(clamp(1.0 - vUv.y, 0.0, 1.0), 1.3); }
