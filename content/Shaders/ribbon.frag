// A stripe along a ribbon, or a row of dots. Lengths are in half widths of the ribbon.

uniform float _Radius;
uniform float _Softness;    // The share of the radius over which the edge fades.
uniform float _DotsPerV;
uniform float _DotSpacing;  // Zero for a stripe.

vec4 Shade() {
    vec2 fromMiddle = vec2(vUv.x * 2.0 - 1.0, (fract(vUv.y * _DotsPerV) - 0.5) * _DotSpacing);
    return vColor * (1.0 - smoothstep(_Radius * (1.0 - _Softness), _Radius, length(fromMiddle)));
}
