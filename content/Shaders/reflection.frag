// Still water: the picture of what stands above the water line, upside down and gently rippled, over the water's own
// colour. The quad is a gradient strip of height 1, whose u runs to 2.

const float kStrength = 0.4;

vec4 Shade() {
    float away = 1.0 - vUv.y;
    float ripple = sin(away * 210.0 - uTime * 1.3) * sin(away * 67.0 + uTime * 0.7);
    vec4 mirrored = MainTexture(vec2(vUv.x / 2.0 + ripple * away * 0.03, away));
    return mix(vColor, mirrored * vColor.a, kStrength * max(1.0 - away * 1.6, 0.0));
}
