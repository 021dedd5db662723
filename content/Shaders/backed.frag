// Lays the picture over the graphic's colour instead of tinting it.

vec4 Shade() {
    vec4 picture = MainTexture(vUv);
    return picture * vColor.a + vColor * (1.0 - picture.a);
}
