vec3 Displace(vec3 world) { return world; }
