precision highp float;
precision highp sampler2DArray;
#define varying out

layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_extra;

uniform mat3 u_objectToWorld;
uniform mat3 u_worldToTarget;
uniform float u_pixelSize;

out vec2 v_uv;
out vec4 v_color;
out vec4 v_extra;

#ifdef ROUNDED_CLIP
uniform vec2 u_clipCenter;
out vec2 v_clipOffset;  // from the clip's centre, in pixels
#endif

vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec2 Place();

void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_extra = a_extra;
    vec3 world = u_objectToWorld * vec3(Place(), 1.0);
    gl_Position = vec4((u_worldToTarget * world).xy, 0.0, 1.0);
#ifdef ROUNDED_CLIP
    v_clipOffset = (world.xy - u_clipCenter) / u_pixelSize;
#endif
}
