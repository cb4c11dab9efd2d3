// A particle's sprite times its colour. `a_extra.x` takes it from covering what lies behind (0) to adding light (1).

#pragma vertex
#pragma inplace
vec2 Place() {
    v_color = Premultiply(a_color);
    v_color.a *= 1.0 - a_extra.x;
    return a_position;
}

#pragma fragment
vec4 Shade() { return MainTexel(v_uv) * v_color; }
