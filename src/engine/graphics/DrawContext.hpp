#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "engine/graphics/DrawList.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Sprite.hpp"

namespace Pelmar::Engine {

/// What triangles are filled with. Without a material, the plain shader; without a texture, the material's, or white.
struct Brush {
    const Texture* texture = nullptr;
    const Material* material = nullptr;

    bool operator==(const Brush&) const = default;
};

/// Records what the renderers submit, back to front. Consecutive submissions with the same brush and clip become one
/// draw, whichever renderers they come from. What lies outside the clip is dropped, and so is everything behind an
/// opaque rectangle that fills the view.
class DrawContext {
public:
    static constexpr Rect kWholeTexture{0, 0, 1, 1};
    static constexpr std::size_t kWholeMesh = std::numeric_limits<std::size_t>::max();

    /// Starts `list` afresh. `worldToTarget` is as in `DrawList`.
    DrawContext(DrawList& list, const Affine& worldToTarget, PixelSize targetSize, Color background);

    /// The side of a pixel, in world units.
    float PixelWorldSize() const { return pixelWorldSize_; }
    /// Whether anything inside these world bounds could show. Ask before costly work.
    bool IsVisible(const Rect& worldBounds) const { return !clippedAway_ && clip_.bounds.Overlaps(worldBounds); }

    /// Until the matching `PopClip`, draws only inside this world rectangle as well as the earlier ones. Of nested
    /// rounded clips, only the innermost has its corners cut.
    void PushClip(const Rect& worldRect, float cornerRadius = 0);
    void PopClip();

    /// `rect` is in the space that `toWorld` maps.
    void AddRect(Brush brush, const Affine& toWorld, const Rect& rect, Color32 color, const Rect& uv = kWholeTexture,
                 Vec4 extra = {0, 0, 0, 0});
    /// `scale` multiplies the size of the border or of a tile.
    void AddSprite(const Sprite& sprite, SpriteMode mode, const Affine& toWorld, const Rect& rect, Color32 color,
                   const Material* material = nullptr, float scale = 1);

    /// Four vertices a quad, as in `Quad`; in world space, or in the space that `toWorld` maps.
    void AddQuads(Brush brush, std::span<const Vertex> vertices, const Affine& toWorld = {});
    /// Three indices into `vertices` a triangle. These are not culled.
    void AddTriangles(Brush brush, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Affine& toWorld = {});

    /// One draw of its own, of the first `triangleCount` triangles. `properties` override the material's values. A
    /// `reach` in world units takes the place of the mesh's bounds, for a shader that moves the vertices.
    void AddMesh(const MeshPtr& mesh, const Affine& toWorld, const Material* material,
                 const PropertyBlock* properties = nullptr, std::size_t triangleCount = kWholeMesh,
                 std::optional<Rect> reach = std::nullopt);

    /// Fills the whole target with one pass of the brush's material, in place of what it held.
    void AddPass(Brush brush, int pass);

private:
    static constexpr std::size_t kMaxClipDepth = 32;

    void Use(Brush brush);
    DrawCommand& StartCommand(Brush brush, const PropertyBlock* properties);
    void RecordInputs(DrawCommand& command, Brush brush, const PropertyBlock* properties);
    void AppendQuad(const Quad& quad);
    bool Fills(const Rect& bounds) const;
    void AddLargeOpaqueQuad(Brush brush, const Quad& quad, const Rect& bounds);
    void AddSliced(Brush brush, const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color32 color,
                   float scale);
    void AddTiled(Brush brush, const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color32 color,
                  float scale);
    void SetClip(const Clip& clip);

    DrawList& list_;
    const Shader& plain_;
    Rect view_;
    float pixelWorldSize_;
    Clip clip_;
    bool clippedAway_ = false;
    std::array<Clip, kMaxClipDepth> outerClips_;
    std::size_t clipDepth_ = 0;

    /// Whether the last command takes more triangles of `brush_`.
    bool open_ = false;
    Brush brush_;
    std::uint32_t materialVersion_ = 0;
};

}  // namespace Pelmar::Engine
