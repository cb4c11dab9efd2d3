/*
 * Builds one variant of a shader and feeds it for each draw. The constructor compiles, links and,
 * on success, looks up the inputs; `Use` then sends a command's values and arrays from the draw
 * list. Both walk the shader's inputs in the same order, and that order alone ties a value to its
 * location and an array to its binding.
 */
#include "engine/gpu/GlProgram.hpp"

#include <array>

#include "engine/graphics/Shader.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::Engine {
namespace {

using InfoLog = std::array<char, 2048>;

void SetMatrix(GLint location, const Affine& map) {
    // OpenGL reads matrices column by column: the two axes, then the origin, which moves points by
    // its offset. With plain axes and origin (5, 7), the point (1, 0) lands on (6, 7).
    const std::array<float, 9> columns{map.xAxis.x,  map.xAxis.y,  0, map.yAxis.x, map.yAxis.y, 0,
                                       map.origin.x, map.origin.y, 1};
    glUniformMatrix3fv(location, 1, GL_FALSE, columns.data());
}

}  // namespace

GlProgram::Variant GlProgram::Variant::For(const DrawCommand& command) {
    // Clips with square corners need no extra code, so a zero radius selects the plain variant.
    return {command.shader, command.pass, command.textured, command.clip.radius > 0};
}

GlProgram::GlProgram(Variant variant) : variant_(variant), name_(glCreateProgram()) {
    // The version must be the first line of a GLSL source, so this goes ahead of the shader's own
    // text.
    const std::string header =
        fmt::format("#version 300 es\n#define PASS {}\n{}{}", variant.pass,
                    variant.textured ? "#define TEXTURED\n" : "", variant.roundedClip ? "#define ROUNDED_CLIP\n" : "");
    const std::string& name = variant.shader->Name();
    // The chain stops at the first failure: a broken vertex stage is reported without compiling
    // the other or linking.
    usable_ = AttachStage(name_, GL_VERTEX_SHADER, header + variant.shader->VertexSource(), name) &&
              AttachStage(name_, GL_FRAGMENT_SHADER, header + variant.shader->FragmentSource(), name) &&
              LinkStages(name_, name);
    if (usable_) LocateInputs();
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

bool GlProgram::AttachStage(GLuint program, GLenum stage, const std::string& source, std::string_view shaderName) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Zeroed, so that an empty log prints as nothing; longer logs are cut to fit.
    InfoLog complaints{};
    glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
    glAttachShader(program, shader);
    // Only marks the stage for deletion; OpenGL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return Log::Assert(compiled, "The {} stage of the shader '{}' does not compile: {}",
                       stage == GL_VERTEX_SHADER ? "vertex" : "fragment", shaderName, complaints.data());
}

bool GlProgram::LinkStages(GLuint program, std::string_view shaderName) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    InfoLog complaints{};
    glGetProgramInfoLog(program, complaints.size(), nullptr, complaints.data());
    return Log::Assert(linked, "The shader '{}' does not link: {}", shaderName, complaints.data());
}

void GlProgram::LocateInputs() {
    // A uniform that the linked program does not use gives -1, which the `glUniform` calls
    // silently ignore.
    const auto locate = [&](const std::string& uniform) { return glGetUniformLocation(name_, uniform.c_str()); };
    objectToWorld_ = locate("u_objectToWorld");
    worldToTarget_ = locate("u_worldToTarget");
    pixelSize_ = locate("u_pixelSize");
    clipCenter_ = locate("u_clipCenter");
    clipShape_ = locate("u_clipShape");
    for (const Shader::Input& input : variant_.shader->Values()) values_.push_back(locate(input.name));

    // `glUniform1i` acts on the current program. Texture units never change afterwards, so setting
    // them once is enough.
    glUseProgram(name_);
    GLint unit = 0;
    for (const Shader::Input& input : variant_.shader->Textures()) glUniform1i(locate(input.name), unit++);
    GLuint binding = 0;
    for (const Shader::Input& input : variant_.shader->Arrays()) {
        const GLuint block = glGetUniformBlockIndex(name_, (input.name + "_Block").c_str());
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(name_, block, binding);
        // Counted even when the block is absent, to match `Use`: if the second of three arrays is
        // unused, the third still has binding 2.
        ++binding;
    }
}

void GlProgram::Use(const DrawList& list, const DrawCommand& command, float pixelWorldSize, GLuint arrayBuffer) const {
    glUseProgram(name_);
    SetMatrix(objectToWorld_, command.objectToWorld);
    SetMatrix(worldToTarget_, list.worldToTarget);
    glUniform1f(pixelSize_, pixelWorldSize);
    if (variant_.roundedClip) {
        const Clip& clip = command.clip;
        // Half the size without the corners, in pixels. A 200 by 100 clip with radius 20 and 2
        // world units a pixel gives (40, 15), and a radius of 10.
        const Vec2 straight = (clip.rounded.Size() / 2.f - clip.radius) / pixelWorldSize;
        glUniform2f(clipCenter_, clip.rounded.Center().x, clip.rounded.Center().y);
        glUniform3f(clipShape_, straight.x, straight.y, clip.radius / pixelWorldSize);
    }

    // Indexed by components less one, so an input must have 1 to 4 of them.
    const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    std::size_t value = command.firstValue;
    auto location = values_.begin();
    for (const Shader::Input& input : variant_.shader->Values()) {
        setters[input.components - 1](*location++, input.length, &list.values[value]);
        // Values lie end to end in the list, so each input starts where the one before it stopped.
        value += input.FloatCount();
    }

    auto array = list.arrays.begin() + command.firstArray;
    GLuint binding = 0;
    for (const Shader::Input& input : variant_.shader->Arrays()) {
        // Offsets are kept in floats but OpenGL wants bytes: 64 becomes 256. The result must be a
        // multiple of the driver's uniform buffer offset alignment.
        glBindBufferRange(GL_UNIFORM_BUFFER, binding++, arrayBuffer,
                          static_cast<GLintptr>(array++->blockOffset * sizeof(float)),
                          static_cast<GLsizeiptr>(input.FloatCount() * sizeof(float)));
    }
}

}  // namespace Pelmar::Engine
