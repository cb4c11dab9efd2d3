// Batched gems, smeared along their motion.
uniform sampler2DArray _MainTex;
uniform float _BlurAlphaArray[9];
#include "Pelmar/GemShading.glsl"
#include "Pelmar/GPUSprite/Placement.glsl"

#pragma vertex
uniform vec4 _PRS_GemBlur[250];
uniform vec4 _SizeAlpha_GemBlur[250];
uniform vec4 _BlurData_GemBlur[250];

vec2 Place() {
    vec4 prs = _PRS_GemBlur[int(a_extra.x)];
    vec4 sizeAlpha = _SizeAlpha_GemBlur[int(a_extra.x)];
    vec2 smear = Turn(_BlurData_GemBlur[int(a_extra.x)].xy, -prs.z);
    vec2 size = WorldSize(prs, sizeAlpha);
    ChooseFrames(sizeAlpha.w);
    v_extra = vec4(u_pixelSize / abs(size), smear / size);
    return PlaceSprite(prs, sizeAlpha, abs(smear) + u_pixelSize);
}

#pragma fragment
// Weighted by its coverage, which it holds in alpha.
vec4 Tap(int index, float frame) {
    vec2 uv = v_uv + v_extra.zw * (float(index) / 8.0 - 0.5);
    vec4 texel = texture(_MainTex, vec3(uv, frame), kMipBias);
    return vec4(texel.rgb, 1.0) * texel.a * QuadCoverage(uv, v_extra.xy) * _BlurAlphaArray[index];
}

vec4 Shade() {
    // The taps take turns between the two frames, which halves the texture reads.
    float evenWeight = _BlurAlphaArray[4] + 2.0 * (_BlurAlphaArray[0] + _BlurAlphaArray[2]);
    vec4 even = Tap(0, v_frames.x) + Tap(2, v_frames.x) + Tap(4, v_frames.x) + Tap(6, v_frames.x) + Tap(8, v_frames.x);
    vec4 odd = Tap(1, v_frames.y) + Tap(3, v_frames.y) + Tap(5, v_frames.y) + Tap(7, v_frames.y);
    vec4 sum = mix(even / evenWeight, odd / (1.0 - evenWeight), v_frames.z);
    return TintTexel(sum / max(sum.a, 1e-4), v_uv.y, sum.a * v_color.a);
}
