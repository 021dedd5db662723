// A soft-edged stripe along a ribbon, or a row of soft lights.

uniform float _Softness;    // The share of the half width over which the edge fades.
uniform float _DotsPerV;
uniform float _DotSpacing;  // In half widths; zero for a stripe.

vec4 Shade() {
    vec2 fromMiddle = vec2(vUv.x * 2.0 - 1.0, (fract(vUv.y * _DotsPerV) - 0.5) * _DotSpacing);
    return vColor * (1.0 - smoothstep(1.0 - _Softness, 1.0, length(fromMiddle)));
}
