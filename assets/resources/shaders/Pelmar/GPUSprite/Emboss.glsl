// The baked hollows of a board's slots. A hidden one shrinks to a point and costs nothing.

#pragma vertex
uniform vec4 _Alphas_Emboss[1000];

vec2 Place() {
    v_color.a = _Alphas_Emboss[int(a_extra.x)].x;
    return a_position * step(1.0 / 255.0, v_color.a);
}

#pragma fragment
vec4 Shade() {
    return MainTexel(v_uv) * v_color.a;
}
