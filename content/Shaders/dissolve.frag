// Burns a picture away in soft grains with a warm rim. The grains are fixed to the screen, so that the overlapping
// parts of a cut-out figure open up together.

uniform float _DissolveFactor;
uniform float _Grains;               // Across the screen.
uniform float _BlendTexturesFactor;  // A figure on the move catches a little more light.

const vec3 kRim = vec3(1.0, 0.87, 0.54);
const float kRimWidth = 0.16;

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

float Noise(vec2 at) {
    vec2 cell = floor(at);
    vec2 share = smoothstep(0.0, 1.0, fract(at));
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), share.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), share.x), share.y);
}

vec4 Shade() {
    vec4 color = MainTexture(vUv) * vColor;
    color.rgb = min(color.rgb * (1.0 + vec3(0.12, 0.09, 0.04) * _BlendTexturesFactor), color.a);
    if (_DissolveFactor <= 0.0) return color;

    float grain = Noise(gl_FragCoord.xy * (_Grains / uTargetSize.x));
    float left = mix(kRimWidth, 1.0, grain) - _DissolveFactor;
    color.rgb = mix(kRim * color.a, color.rgb, smoothstep(0.0, kRimWidth, left));
    return color * smoothstep(0.0, kRimWidth / 2.0, left);
}
