precision highp float;
precision highp sampler2DArray;
#define varying in

in vec2 v_uv;
in vec4 v_color;
in vec4 v_extra;
out vec4 o_color;

#ifdef ROUNDED_CLIP
uniform vec3 u_clipShape;  // in pixels: half the size less the corner radius, and the radius
in vec2 v_clipOffset;
#endif

// Picks the mipmap that is at least as large as the picture on screen, never a smaller one.
const float kMipBias = -0.49;

#ifndef OWN_MAIN_TEXTURE
uniform sampler2D _MainTex;
#ifdef TEXTURED
vec4 MainTexel(vec2 uv) { return texture(_MainTex, uv, kMipBias); }
#else
vec4 MainTexel(vec2 uv) { return vec4(1.0); }
#endif
#endif

vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 Shade();

void main() {
    o_color = Shade();
#ifdef ROUNDED_CLIP
    vec2 corner = max(abs(v_clipOffset) - u_clipShape.xy, 0.0);
    o_color *= clamp(u_clipShape.z + 0.5 - length(corner), 0.0, 1.0);
#endif
}
