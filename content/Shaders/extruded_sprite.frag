const float kSideShade = 0.7;

vec4 Shade() {
    float light = vUv2.x > 0.999 ? 1.0 : kSideShade;
    return MainTexture(vUv) * vColor * vec4(vec3(light), 1.0);
}
