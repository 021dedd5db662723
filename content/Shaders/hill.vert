uniform float _Headroom;

out float vFurrow;

// The furrows draw apart and together along the hill. Working that out here keeps the sine out of the pixels.
vec3 Displace(vec3 world) {
    vFurrow = (aUv2.y - _Headroom) / (19.0 + 6.0 * sin(aUv2.x / 90.0 + world.z));
    return world;
}
