// Places the unit quad of a batched sprite. Its slot is a_extra.x.

#pragma vertex
vec2 Turn(vec2 vector, float angle) {
    float cosine = cos(angle);
    float sine = sin(angle);
    return vec2(vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine);
}

vec2 WorldSize(vec4 prs, vec4 sizeAlpha) {
    return sizeAlpha.yz * prs.w;
}

// The quad grows by `margin` world units in width and in height. An invisible one shrinks to a point and costs nothing.
vec2 PlaceSprite(vec4 prs, vec4 sizeAlpha, vec2 margin) {
    vec2 size = WorldSize(prs, sizeAlpha);
    vec2 corner = a_position * (1.0 + margin / max(abs(size), 1e-4));
    v_uv = corner + 0.5;
    v_color.a = sizeAlpha.x;
    return prs.xy + Turn(corner * size, prs.z) * step(1.0 / 255.0, sizeAlpha.x);
}
