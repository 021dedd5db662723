// A hill cut from paper: a soft shadow above its edge, a lit rim, a few furrows, and a hem that melts into mist.
// vUv.y runs from the foot to the top of the mesh, and vUv2.y is the depth below that top.

uniform float _AlphaFade;
uniform float _Headroom;  // How far the mesh reaches above the crest, to hold the shadow.
uniform float _Shadow;
uniform vec4 _RimColor;
uniform float _Furrows;
uniform float _Hem;    // The share of the height, at the foot, that fades out.
uniform float _Pixel;  // The size of a pixel in the world.

in float vFurrowsPerUnit;

const vec3 kShadowColor = vec3(0.08, 0.05, 0.13);
const float kRimWidth = 1.8;

vec4 Shade() {
    float depth = vUv2.y - _Headroom;
    float inside = clamp(depth / _Pixel + 0.5, 0.0, 1.0);
    float rim = clamp((kRimWidth - depth) / _Pixel + 0.5, 0.0, 1.0);
    float row = depth * vFurrowsPerUnit + 0.5;
    float furrow = max(1.0 - abs(fract(row) - 0.5) * 17.0, 0.0) * step(row, _Furrows + 1.0);
    vec4 paper = vec4(mix(vColor.rgb, _RimColor.rgb * vColor.a, max(0.24 * rim, 0.12 * furrow)), vColor.a);

    float nearEdge = vUv2.y / _Headroom;
    vec4 shadow = vec4(kShadowColor, 1.0) * (_Shadow * nearEdge * nearEdge);
    float shown = min(vUv.y / _Hem, 1.0) * (1.0 - clamp(_AlphaFade, 0.0, 1.0));
    return mix(shadow, paper, inside) * shown;
}
