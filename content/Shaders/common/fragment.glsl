// PASS is the number of the pass that a blit asked for, and otherwise 0.

precision highp float;

in vec2 vUv;
in vec2 vUv2;    // A mesh's second coordinates; on a sprite, 0 to 1 across its whole picture.
in vec4 vColor;  // The vertex's colour times the material's, premultiplied.
in vec3 vWorld;

uniform float uTime;       // Game seconds.
uniform vec2 uTargetSize;  // In pixels.
uniform sampler2D _MainTex;

out vec4 outColor;

// Premultiplied. Without a texture nothing is sampled, which more than halves a software renderer's work.
vec4 MainTexture(vec2 uv) {
#if TEXTURED
    return texture(_MainTex, uv);
#else
    return vec4(1.0);
#endif
}

vec4 Shade();

void main() { outColor = Shade(); }
