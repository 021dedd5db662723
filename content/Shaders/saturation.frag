uniform float _Saturation;

vec4 Shade() {
    vec4 color = MainTexture(vUv) * vColor;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(vec3(grey), color.rgb, _Saturation), color.a);
}
