// A flat picture in the body colour of a gem.
uniform vec4 _Ramps[6];

#pragma fragment
vec4 Shade() {
    return MainTexel(v_uv) * Premultiply(v_color * _Ramps[1]);
}
