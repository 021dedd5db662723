// A triangle's colour is not a colour: red is its speed, green its flutter and blue how fast it fades.

uniform vec4 _FallingDirection;
uniform float _AnimationTime;  // The square of the seconds, which makes the fall speed up.

out float vLeft;

vec3 Displace(vec3 world) {
    float fallen = aColor.r * _AnimationTime;
    vLeft = clamp(1.0 - 0.02 * fallen * aColor.b, 0.0, 1.0);
    return world + _FallingDirection.xyz * fallen + vec3(sin(0.2 * fallen) * aColor.g, 0.0, 0.0);
}
