// Turns every colour around the axis of the greys.

uniform float _HueShift;  // In turns.

const vec3 kGreyAxis = vec3(0.57735);

vec4 Shade() {
    vec4 color = MainTexture(vUv) * vColor;
    float angle = _HueShift * 6.283185;
    vec3 grey = kGreyAxis * dot(kGreyAxis, color.rgb);
    vec3 turned = grey + (color.rgb - grey) * cos(angle) + cross(kGreyAxis, color.rgb) * sin(angle);
    return vec4(clamp(turned, 0.0, color.a), color.a);
}
