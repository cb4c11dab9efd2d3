// A gem on a sprite renderer or an image, whose colour holds the gem's turn offset in red.
uniform sampler2DArray _DataTex;
#include "Pelmar/GemShading.glsl"

#pragma vertex
#pragma inplace
vec2 Place() {
    ChooseFrames(a_color.r);
    return a_position;
}

#pragma fragment
vec4 Shade() {
    vec4 texel = TurningTexel(_DataTex, v_uv);
    return TintTexel(texel, v_uv.y, texel.a * v_color.a * QuadCoverage(v_uv, fwidth(v_uv)));
}
