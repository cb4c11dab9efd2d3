// Turns and colours a cut's frames. A texel holds the tone, the white glare, the rainbow flash (cool below a half, warm
// above) and the coverage. Tint::Shade in tools/gems does the same sums for the previews.

uniform float frameIndex;  // the turn that all gems share, from 0 to 1
uniform vec4 _Ramps[6];    // the deep, body and bright colours of the gem's bottom, then those of its top
uniform float _Fire;
varying vec3 v_frames;     // two neighbouring frames, and how far the gem has turned from one to the other

#pragma vertex
void ChooseFrames(float turnOffset) {
    float frame = fract(frameIndex + turnOffset) * 16.0;
    v_frames = vec3(floor(frame), mod(floor(frame) + 1.0, 16.0), fract(frame));
}

#pragma fragment
vec4 TurningTexel(sampler2DArray frames, vec2 uv) {
    return mix(texture(frames, vec3(uv, v_frames.x), kMipBias), texture(frames, vec3(uv, v_frames.y), kMipBias), v_frames.z);
}

// A small gem's margin is less than a pixel wide, so the edge of its quad needs smoothing too.
float QuadCoverage(vec2 uv, vec2 uvPerPixel) {
    vec2 inside = clamp((0.5 - abs(uv - 0.5)) / uvPerPixel + 0.5, 0.0, 1.0);
    return inside.x * inside.y;
}

vec4 TintTexel(vec4 texel, float height, float alpha) {
    float towardsTop = smoothstep(0.25, 0.75, height);
    vec3 deep = mix(_Ramps[0].rgb, _Ramps[3].rgb, towardsTop);
    vec3 body = mix(_Ramps[1].rgb, _Ramps[4].rgb, towardsTop);
    vec3 bright = mix(_Ramps[2].rgb, _Ramps[5].rgb, towardsTop);
    // Halfway between two frames the tones have averaged out, and get their contrast back.
    float tone = clamp((2.0 * texel.r - 1.0) * (1.0 + v_frames.z * (1.0 - v_frames.z)), -1.0, 1.0);
    float flash = _Fire * (2.0 * texel.b - 1.0);
    vec3 color = body + (bright - body) * max(tone, 0.0) + (body - deep) * min(tone, 0.0);
    color += vec3(0.5, -0.12, -0.6) * max(flash, 0.0) + vec3(0.6, 0.16, -0.5) * min(flash, 0.0);
    return vec4(mix(clamp(color, 0.0, 1.0), vec3(1.0), texel.g), 1.0) * alpha;
}
