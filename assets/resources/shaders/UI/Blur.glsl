// The blurred backdrop. Passes 0 and 1 blur along x and y; pass 2 frosts the result so that a popup stands out on it.
#pragma opaque

#pragma fragment
// Nine binomial weights in five samples: each outer one lies between two texels.
const vec3 kWeights = vec3(0.2270270, 0.3162162, 0.0702703);
const vec2 kDistances = vec2(1.3846154, 3.2307692);

const vec3 kVeil = vec3(0.98, 0.95, 0.95);
const float kVeilOpacity = 0.42;
const float kSaturation = 1.25;

vec3 Blurred(vec2 texel) {
    vec2 near = texel * kDistances.x;
    vec2 far = texel * kDistances.y;
    return MainTexel(v_uv).rgb * kWeights.x + (MainTexel(v_uv - near).rgb + MainTexel(v_uv + near).rgb) * kWeights.y +
           (MainTexel(v_uv - far).rgb + MainTexel(v_uv + far).rgb) * kWeights.z;
}

vec3 Frosted(vec3 color) {
    vec3 grey = vec3(dot(color, vec3(0.299, 0.587, 0.114)));
    return mix(clamp(mix(grey, color, kSaturation), 0.0, 1.0), kVeil, kVeilOpacity);
}

vec4 Shade() {
    // Steps are texels of the target, so the first pass, which also shrinks the capture, blurs as widely as the others.
#if PASS == 0
    return vec4(Blurred(dFdx(v_uv)), 1.0);
#elif PASS == 1
    return vec4(Blurred(dFdy(v_uv)), 1.0);
#else
    return vec4(Frosted(MainTexel(v_uv).rgb), 1.0);
#endif
}
