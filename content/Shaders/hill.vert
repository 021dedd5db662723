out float vFurrowsPerUnit;

// The furrows draw apart and together along the hill. Working that out here keeps the sine out of the pixels.
vec3 Displace(vec3 world) {
    vFurrowsPerUnit = 1.0 / (19.0 + 6.0 * sin(aUv2.x / 90.0 + world.z));
    return world;
}
