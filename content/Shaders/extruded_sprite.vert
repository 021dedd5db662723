// aUv2.x is a quad's place in the stack, from 0 (the back, drawn first) to 1 (the face).

uniform vec4 _ExtrusionDir;
uniform float _Extrusion;

vec3 Displace(vec3 world) { return world - _ExtrusionDir.xyz * (_Extrusion * aUv2.x); }
