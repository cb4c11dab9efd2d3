#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gpu/GlObject.hpp"
#include "engine/graphics/DrawList.hpp"

namespace Pelmar::Engine {

/// One variant of a shader, compiled. A variant leaves out the texture look-up or the rounded clip when a draw has no
/// use for it, since a software rasteriser pays for every instruction.
class GlProgram {
public:
    struct Variant {
        const Shader* shader;
        int pass;
        bool textured;
        bool roundedClip;

        static Variant For(const DrawCommand& command);
        auto operator<=>(const Variant&) const = default;
    };

    /// Logs the compiler's complaints.
    explicit GlProgram(Variant variant);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool IsUsable() const { return usable_; }

    /// Makes this the current program, with the command's values. `arrayBuffer` holds the list's arrays.
    void Use(const DrawList& list, const DrawCommand& command, float pixelWorldSize, GLuint arrayBuffer) const;

    /// Compiles the source of one stage into `program`, and logs the compiler's complaints under the shader's name.
    static bool AttachStage(GLuint program, GLenum stage, const std::string& source, std::string_view shaderName);
    /// Links `program`, and logs the linker's complaints under the shader's name.
    static bool LinkStages(GLuint program, std::string_view shaderName);

private:
    void LocateInputs();

    Variant variant_;
    GLuint name_;
    bool usable_ = false;
    GLint objectToWorld_ = -1, worldToTarget_ = -1, pixelSize_ = -1, clipCenter_ = -1, clipShape_ = -1;
    std::vector<GLint> values_;
};

}  // namespace Pelmar::Engine
