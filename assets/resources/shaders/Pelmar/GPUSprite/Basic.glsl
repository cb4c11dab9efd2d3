// Batched plain sprites, such as the gems' shadows.
#include "Pelmar/GPUSprite/Placement.glsl"

#pragma vertex
uniform vec4 _PRS_Basic[250];
uniform vec4 _SizeAlpha_Basic[250];

vec2 Place() {
    int slot = int(a_extra.x);
    return PlaceSprite(_PRS_Basic[slot], _SizeAlpha_Basic[slot], vec2(0.0));
}

#pragma fragment
vec4 Shade() {
    return MainTexel(v_uv) * v_color.a;
}
