// Batched gems.
uniform sampler2DArray _MainTex;
#include "Pelmar/GemShading.glsl"
#include "Pelmar/GPUSprite/Placement.glsl"

#pragma vertex
uniform vec4 _PRS_Gem[250];
uniform vec4 _SizeAlpha_Gem[250];

vec2 Place() {
    vec4 prs = _PRS_Gem[int(a_extra.x)];
    vec4 sizeAlpha = _SizeAlpha_Gem[int(a_extra.x)];
    ChooseFrames(sizeAlpha.w);
    v_extra.xy = u_pixelSize / abs(WorldSize(prs, sizeAlpha));
    return PlaceSprite(prs, sizeAlpha, vec2(u_pixelSize));
}

#pragma fragment
vec4 Shade() {
    vec4 texel = TurningTexel(_MainTex, v_uv);
    return TintTexel(texel, v_uv.y, texel.a * v_color.a * QuadCoverage(v_uv, v_extra.xy));
}
