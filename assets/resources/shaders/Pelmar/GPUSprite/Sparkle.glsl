// Batched flashes, added to what lies behind.
#include "Pelmar/GPUSprite/Placement.glsl"

#pragma vertex
uniform vec4 _PRS_Sparkle[500];
uniform vec4 _SizeAlpha_Sparkle[500];

vec2 Place() {
    int slot = int(a_extra.x);
    return PlaceSprite(_PRS_Sparkle[slot], _SizeAlpha_Sparkle[slot], vec2(0.0));
}

#pragma fragment
vec4 Shade() {
    return vec4(MainTexel(v_uv).rgb * v_color.a, 0.0);
}
