// The texture times the vertex colour, added to what lies behind.

#pragma vertex
#pragma inplace
vec2 Place() {
    v_color = vec4(a_color.rgb * a_color.a, 0.0);
    return a_position;
}

#pragma fragment
vec4 Shade() { return MainTexel(v_uv) * v_color; }
