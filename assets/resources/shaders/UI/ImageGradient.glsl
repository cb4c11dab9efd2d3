// Recolours a grey sprite: its black becomes `_Color0` and its white `_Color1`.

uniform vec4 _Color0;
uniform vec4 _Color1;

#pragma fragment
vec4 Shade() {
    vec4 texel = MainTexel(v_uv);
    vec4 recoloured = Premultiply(_Color0) * (texel.a - texel.g) + Premultiply(_Color1) * texel.g;
    return recoloured * Premultiply(v_color);
}
