// The texture times the vertex colour.

#pragma vertex
#pragma inplace
vec2 Place() {
    v_color = Premultiply(a_color);
    return a_position;
}

#pragma fragment
vec4 Shade() { return MainTexel(v_uv) * v_color; }
