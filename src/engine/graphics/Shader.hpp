#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Engine {

class PropertyBlock;

/// A GLSL ES 3 program, read from the resource "shaders/NAME.glsl" and compiled when it first draws.
/// assets/resources/shaders/README.md says how to write one.
class Shader {
public:
    /// Draws the texture times the vertex colour; used wherever no material is given.
    static constexpr std::string_view kPlain = "Plain";
    /// The same, added to what lies behind.
    static constexpr std::string_view kAdditive = "Additive";
    /// The texture that a sprite, an image or a material pass supplies.
    static constexpr std::string_view kMainTexture = "_MainTex";

    /// A `uniform` of the source.
    struct Input {
        std::string name;
        int components = 1;  ///< Floats in one element; 0 for a texture.
        int length = 1;      ///< Elements.

        int FloatCount() const { return components * length; }
    };

    /// The shader of that name, kept until the runtime ends. A missing one is logged and draws like the plain one.
    static const Shader& Find(std::string_view name);

    /// Values for every shader that declares them and whose material does not set them.
    static PropertyBlock& Globals();

    Shader(std::string name, std::string_view source);

    const std::string& Name() const { return name_; }
    /// Whether the source promises, with `#pragma opaque`, that its material passes write an alpha of 1.
    bool IsOpaque() const { return opaque_; }
    /// Whether each vertex lands where the draw put it: the source has no `Place` of its own, or promises with
    /// `#pragma inplace` that it returns `a_position`. Otherwise a draw may reach anywhere inside its clip.
    bool KeepsVerticesInPlace() const { return vertex_.empty() || inPlace_; }

    std::span<const Input> Values() const { return values_; }
    /// The long arrays, each in a uniform block of its own, whose name is the array's followed by "_Block".
    std::span<const Input> Arrays() const { return arrays_; }
    /// The main texture comes first.
    std::span<const Input> Textures() const { return textures_; }

    /// Each stage's source inside its prelude; only the version and the variant's macros are still to be put before.
    std::string VertexSource() const;
    std::string FragmentSource() const;

private:
    void Parse(std::string_view source, std::string*& section, int includeDepth);
    std::string DeclareInput(std::string_view line);

    std::string name_;
    std::string shared_, vertex_, fragment_;
    std::vector<Input> values_, arrays_, textures_;
    bool opaque_ = false;
    bool inPlace_ = false;
    bool declaresMainTexture_ = false;
};

}  // namespace Pelmar::Engine
