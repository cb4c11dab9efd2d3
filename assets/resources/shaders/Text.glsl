// A glyph from its distance field. The extra vertex data is the slope and the offset of the ramp across its edge.

#pragma fragment
vec4 Shade() {
    return Premultiply(v_color) * clamp(MainTexel(v_uv).r * v_extra.x + v_extra.y, 0.0, 1.0);
}
