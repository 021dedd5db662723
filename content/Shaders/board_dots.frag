// Dots on a lattice in the board's plane. A ribbon's own coordinates would smear them around its corners.

uniform float _Spacing;
uniform float _Radius;

vec4 Shade() {
    vec2 fromDot = (fract(vWorld.xz / _Spacing + 0.5) - 0.5) * _Spacing;
    return vColor * (1.0 - smoothstep(_Radius * 0.7, _Radius, length(fromDot)));
}
