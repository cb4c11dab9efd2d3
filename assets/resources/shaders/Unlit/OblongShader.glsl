// Fills the target with a capsule that blends from bottom to top, with a faint light along its upper rim.

uniform vec4 _halfDim;  // the whole size of the target, in pixels
uniform vec4 _bottomColor;
uniform vec4 _topColor;

#pragma fragment
vec4 Shade() {
    vec2 halfSize = floor(_halfDim.xy) * 0.5;
    float radius = min(halfSize.x, halfSize.y);
    vec2 fromCentre = (v_uv * 2.0 - 1.0) * halfSize;
    float depth = radius - length(max(abs(fromCentre) - halfSize + radius, 0.0));

    vec4 color = mix(_bottomColor, _topColor, v_uv.y);
    float rim = (1.0 - smoothstep(0.0, radius * 0.16, depth)) * smoothstep(0.5, 1.0, v_uv.y);
    color.rgb = mix(color.rgb, vec3(1.0), rim * 0.25);
    return Premultiply(color) * clamp(depth + 0.5, 0.0, 1.0);
}
