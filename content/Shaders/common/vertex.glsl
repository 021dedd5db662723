layout(location = 0) in vec3 aPosition;  // In the world.
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aUv2;
layout(location = 3) in vec4 aColor;

uniform mat4 uWorldToClip;
uniform float uTime;

out vec2 vUv;
out vec2 vUv2;
out vec4 vColor;
out vec3 vWorld;

vec3 Displace(vec3 world);

void main() {
    vUv = aUv;
    vUv2 = aUv2;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vWorld = Displace(aPosition);
    gl_Position = uWorldToClip * vec4(vWorld, 1.0);
}
