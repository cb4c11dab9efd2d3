/*
 * Turns submitted rectangles, sprites, triangles and meshes into the commands, vertices and
 * indices of one `DrawList`. Sprites end in `AddRect` or `AddTriangles`; from there `Use` decides
 * whether the last command can take more, and otherwise `StartCommand` begins one and records its
 * shader's inputs as they are at that moment. Vertices are mapped to world space here, except a
 * mesh's, whose command carries its own transform. The clip, the brush and `open_` are shared
 * state: a command must exist before anything is appended to it, and clearing the list midway must
 * also reset `open_`.
 */
#include "engine/graphics/DrawContext.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Pelmar::Engine {
namespace {

// Position and size, not two corners: it reaches from (-1, -1) to (1, 1).
constexpr Rect kWholeTarget{-1, -1, 2, 2};
/// From this share of the view on, an opaque quad saves more by not blending than a draw of its own costs.
constexpr float kLargeQuadShare = 0.1f;
/// A sprite that would need more tiles along a side is stretched instead.
constexpr float kMaxTilesPerSide = 256;

// The corners go from the minimum along x, then along y, then back. Corners 0 and 1 thus share a
// y, and 0 and 3 an x, unless the transform turns them, which is what `AddLargeOpaqueQuad` tests.
Quad QuadOf(const Affine& toWorld, const Rect& rect, Color32 color, const Rect& uv, Vec4 extra) {
    const Vec2 min = rect.Min(), max = rect.Max();
    const Vec2 uvMin = uv.Min(), uvMax = uv.Max();
    return {{{toWorld.MapPoint(min), uvMin, color, extra},
             {toWorld.MapPoint({max.x, min.y}), {uvMax.x, uvMin.y}, color, extra},
             {toWorld.MapPoint(max), uvMax, color, extra},
             {toWorld.MapPoint({min.x, max.y}), {uvMin.x, uvMax.y}, color, extra}}};
}

/// Where a sliced sprite is cut along one axis: in its rectangle, and in its texture.
struct SliceCuts {
    // The borders keep their scaled size and the middle takes the rest. A 40 long sprite with
    // borders 10 and 20, at scale 2 over a length of 100 from 0, is placed at 0, 20, 60, 100 and
    // cut in a whole texture at 0, 0.25, 0.5, 1.
    SliceCuts(float start, float length, float uvStart, float uvLength, float spriteLength, float before, float after,
              float scale)
        : uv{uvStart, uvStart + uvLength * before / spriteLength, uvStart + uvLength * (1 - after / spriteLength),
             uvStart + uvLength},
          place{start, start + before * scale, start + length - after * scale, start + length} {}

    std::array<float, 4> uv;
    std::array<float, 4> place;
};

/// Appends an input's floats from the first source that has them, cut or filled up with zeros to `floatCount`.
void AppendInput(std::vector<float>& floats, std::size_t floatCount, const std::string& name,
                 std::span<const PropertyBlock* const> sources) {
    std::span<const float> value;
    for (const PropertyBlock* source : sources) {
        if (source && value.empty()) value = source->GetFloats(name);
    }
    // Exactly `floatCount` floats are added whatever the source holds: three floats for an input
    // of four gain a zero, six are cut to four. Inputs are found by counting from the command's
    // first, so a shorter entry would shift those after it.
    const std::size_t end = floats.size() + floatCount;
    floats.insert(floats.end(), value.begin(), value.begin() + std::min(value.size(), floatCount));
    floats.resize(end);
}

}  // namespace

// A pixel's side is the target's height in world units over its height in pixels: an inverse y
// axis of length 5 and 1000 pixels give 5 * 2 / 1000 = 0.01. A height of zero counts as one to
// avoid dividing by zero.
DrawContext::DrawContext(DrawList& list, const Affine& worldToTarget, PixelSize targetSize, Color background)
    : list_(list),
      plain_(Shader::Find(Shader::kPlain)),
      view_(worldToTarget.Inverse().MapBounds(kWholeTarget)),
      pixelWorldSize_(Length(worldToTarget.Inverse().yAxis) * kWholeTarget.height / std::max(targetSize.height, 1)),
      clip_{view_} {
    list_.ClearCommands();
    list_.worldToTarget = worldToTarget;
    // The channels are stored multiplied by alpha, while alpha itself stays as given.
    list_.background = (background * background.a).WithAlpha(background.a);
}

void DrawContext::PushClip(const Rect& worldRect, float cornerRadius) {
    if (clipDepth_ == kMaxClipDepth) throw std::length_error("Clips are nested too deeply");
    // The outer clip is saved whole, so popping restores its bounds and corners without computing
    // them again.
    outerClips_[clipDepth_++] = clip_;
    Clip clip = clip_;
    clip.bounds = IntersectionOf(clip_.bounds, worldRect);
    // The radius is held to half the shorter side: 10 on a 40 by 12 rectangle becomes 6. One below
    // half a pixel is ignored, and the rounding of the outer clip then stays in force.
    const float radius = std::min({cornerRadius, worldRect.width / 2, worldRect.height / 2});
    if (radius >= pixelWorldSize_ / 2) {
        // The rectangle is kept uncut here, so its corners stay in place even where an outer clip
        // narrows `bounds`.
        clip.rounded = worldRect;
        clip.radius = radius;
    }
    SetClip(clip);
}

void DrawContext::PopClip() {
    if (clipDepth_ == 0) throw std::logic_error("There is no clip to pop");
    SetClip(outerClips_[--clipDepth_]);
}

void DrawContext::SetClip(const Clip& clip) {
    clip_ = clip;
    // Put as a negation so that a NaN size counts as empty too.
    clippedAway_ = !(clip.bounds.width > 0 && clip.bounds.height > 0);
}

void DrawContext::AddRect(Brush brush, const Affine& toWorld, const Rect& rect, Color32 color, const Rect& uv,
                          Vec4 extra) {
    // With the plain shader, zero alpha leaves nothing to see; a material is still drawn, whatever
    // the alpha.
    if (color.a == 0 && !brush.material) return;
    const Quad quad = QuadOf(toWorld, rect, color, uv, extra);
    const Rect bounds = BoundsOf(quad);
    if (!IsVisible(bounds) || bounds.width <= 0 || bounds.height <= 0) return;

    // Any of these can let what lies behind show through: a translucent colour, a material,
    // rounded clip corners or a texture that is not opaque.
    const bool opaque =
        color.a == 255 && !brush.material && clip_.radius == 0 && (!brush.texture || brush.texture->IsOpaque());
    // In a view of 16 by 9 the limit is 14.4 square units: a 4 by 4 quad gets its own draw, a 4 by
    // 3 one joins the batch.
    if (opaque && bounds.width * bounds.height >= kLargeQuadShare * view_.width * view_.height) {
        return AddLargeOpaqueQuad(brush, quad, bounds);
    }
    Use(brush);
    AppendQuad(quad);
}

void DrawContext::AddLargeOpaqueQuad(Brush brush, const Quad& quad, const Rect& bounds) {
    // A turned quad can have bounds that fill the view while its corners leave gaps, so only an
    // unturned one may wipe the list.
    const bool upright = quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[3].position.x;
    if (upright && Fills(bounds) && Fills(clip_.bounds)) {
        list_.ClearCommands();
        // `Use` looks at the last command while this is set, and there is none left after
        // clearing.
        open_ = false;
        // Clearing to the colour is cheaper than any quad, and nothing of the old background may show.
        list_.background = brush.texture ? Color32(Color::Black()) : quad[0].color;
        // A textured quad must still be drawn over the new background, so it goes on below.
        if (!brush.texture) return;
    }
    // `StartCommand` leaves the command closed, so later quads of the same brush cannot slip into
    // this unblended draw.
    StartCommand(brush, nullptr).blended = false;
    AppendQuad(quad);
}

bool DrawContext::Fills(const Rect& bounds) const {
    // A pixel is drawn when its centre is covered.
    const Rect centres = Insets::All(pixelWorldSize_ * 0.4f).Shrink(view_);
    return bounds.Contains(centres.Min()) && bounds.Contains(centres.Max());
}

void DrawContext::AddSprite(const Sprite& sprite, SpriteMode mode, const Affine& toWorld, const Rect& rect,
                            Color32 color, const Material* material, float scale) {
    const Brush brush{sprite.GetTexture().get(), material};
    if (mode == SpriteMode::Tiled) return AddTiled(brush, sprite, toWorld, rect, color, scale);
    if (mode == SpriteMode::Sliced && sprite.Border() != Insets{}) {
        return AddSliced(brush, sprite, toWorld, rect, color, scale);
    }
    AddRect(brush, toWorld, rect, color, sprite.UvRect());
}

void DrawContext::AddSliced(Brush brush, const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color32 color,
                            float scale) {
    // A size of zero or less would turn the scale below into zero or a negative number.
    if (rect.width <= 0 || rect.height <= 0) return;
    const Insets& border = sprite.Border();
    const Rect& uv = sprite.UvRect();
    // Both axes shrink alike, so that round corners stay round.
    if (border.left + border.right > 0) scale = std::min(scale, rect.width / (border.left + border.right));
    if (border.bottom + border.top > 0) scale = std::min(scale, rect.height / (border.bottom + border.top));
    const SliceCuts across(rect.x, rect.width, uv.x, uv.width, sprite.Size().x, border.left, border.right, scale);
    const SliceCuts up(rect.y, rect.height, uv.y, uv.height, sprite.Size().y, border.bottom, border.top, scale);

    // `AddTriangles` does not cull by bounds, so the tests that `AddRect` makes are repeated here.
    if (!IsVisible(toWorld.MapBounds(rect)) || (color.a == 0 && !brush.material)) return;
    // One grid of shared vertices leaves no cracks between the slices.
    std::array<Vertex, 16> grid;
    for (std::size_t point = 0; point < grid.size(); ++point) {
        const std::size_t column = point % 4, row = point / 4;
        grid[point] = {{across.place[column], up.place[row]}, {across.uv[column], up.uv[row]}, color};
    }
    static constexpr auto kGridIndices = [] {
        std::array<std::uint32_t, 9 * kQuadIndices.size()> indices{};
        auto next = indices.begin();
        // Each number is the minimum corner of one of nine cells in the 4 by 4 grid; 3 and 7 end
        // their rows and start no cell. Cell 5, the middle, has the corners 5, 6, 10, 9, in the
        // same order as `QuadOf`.
        for (const std::uint32_t first : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
            const std::array corners{first, first + 1, first + 5, first + 4};
            for (const std::uint32_t corner : kQuadIndices) *next++ = corners[corner];
        }
        return indices;
    }();
    AddTriangles(brush, grid, kGridIndices, toWorld);
}

void DrawContext::AddTiled(Brush brush, const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color32 color,
                           float scale) {
    const Vec2 tile = sprite.Size() * scale;
    const Vec2 count = rect.Size() / tile;
    const Rect& uv = sprite.UvRect();
    // Repeating wraps the texture as a whole, so one quad suffices only if the sprite is the whole
    // texture. Its coordinates then run past 1, up to 2.5 for two and a half tiles.
    if (brush.texture->GetSampling().wrap == TextureWrap::Repeat && uv == kWholeTexture) {
        return AddRect(brush, toWorld, rect, color, {0, 0, count.x, count.y});
    }
    // The negated test also catches a NaN count, from an empty rectangle over an empty tile.
    if (!(count.x <= kMaxTilesPerSide && count.y <= kMaxTilesPerSide)) return AddRect(brush, toWorld, rect, color, uv);

    for (float row = 0; row < count.y; ++row) {
        for (float column = 0; column < count.x; ++column) {
            // The last tile of a row or column may be partial: 80 units of 32 wide tiles count
            // 2.5, so the columns take shares 1, 1 and 0.5. Place and texture are cut by the same
            // share, which avoids squeezing the picture.
            const Vec2 share{std::min(count.x - column, 1.f), std::min(count.y - row, 1.f)};
            const Vec2 cell{column, row};
            AddRect(brush, toWorld, Rect::FromCorners(rect.Min() + tile * cell, rect.Min() + tile * (cell + share)),
                    color, {uv.x, uv.y, uv.width * share.x, uv.height * share.y});
        }
    }
}

void DrawContext::AddQuads(Brush brush, std::span<const Vertex> vertices, const Affine& toWorld) {
    // One to three vertices left over at the end are ignored.
    for (; vertices.size() >= 4; vertices = vertices.subspan(4)) {
        Quad quad{vertices[0], vertices[1], vertices[2], vertices[3]};
        for (Vertex& vertex : quad) vertex.position = toWorld.MapPoint(vertex.position);
        // Culling comes before `Use`, so quads out of sight neither start a command nor break up a
        // batch.
        if (!IsVisible(BoundsOf(quad))) continue;
        Use(brush);
        AppendQuad(quad);
    }
}

void DrawContext::AddTriangles(Brush brush, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                               const Affine& toWorld) {
    if (clippedAway_ || indices.empty()) return;
    Use(brush);
    // Taken before the vertices are added, as the caller's indices count from zero: with 12
    // vertices in the list, index 2 becomes 14.
    const auto first = static_cast<std::uint32_t>(list_.vertices.size());
    for (const Vertex& vertex : vertices)
        list_.vertices.emplace_back(vertex).position = toWorld.MapPoint(vertex.position);
    for (const std::uint32_t index : indices) list_.indices.push_back(first + index);
    list_.commands.back().indexCount += indices.size();
}

void DrawContext::AddMesh(const MeshPtr& mesh, const Affine& toWorld, const Material* material,
                          const PropertyBlock* properties, std::size_t triangleCount, std::optional<Rect> reach) {
    if (!mesh || !IsVisible(reach ? *reach : toWorld.MapBounds(mesh->Bounds()))) return;
    // `kWholeMesh` is the largest possible count, so the minimum turns it into the mesh's own.
    triangleCount = std::min(triangleCount, mesh->Indices().size() / 3);
    if (triangleCount == 0) return;
    DrawCommand& command = StartCommand({nullptr, material}, properties);
    command.mesh = mesh;
    command.reach = reach;
    command.objectToWorld = toWorld;
    // `StartCommand` pointed this into the list's indices, but a mesh has its own, which start at
    // zero.
    command.firstIndex = 0;
    command.indexCount = static_cast<std::uint32_t>(triangleCount * 3);
}

void DrawContext::AddPass(Brush brush, int pass) {
    DrawCommand& command = StartCommand(brush, nullptr);
    command.pass = pass;
    command.blended = false;
    // The target's corners are taken back to world space, so that `worldToTarget` lands them on
    // the corners again.
    AppendQuad(QuadOf(list_.worldToTarget.Inverse(), kWholeTarget, {}, kWholeTexture, {0, 0, 0, 0}));
}

void DrawContext::Use(Brush brush) {
    const std::uint32_t materialVersion = brush.material ? brush.material->Version() : 0;
    // Inputs are recorded when a command starts, so a material changed since then needs a new
    // command even though its pointer is the same.
    if (open_ && brush == brush_ && materialVersion == materialVersion_ && list_.commands.back().clip == clip_) return;
    StartCommand(brush, nullptr);
    open_ = true;
    brush_ = brush;
    materialVersion_ = materialVersion;
}

DrawCommand& DrawContext::StartCommand(Brush brush, const PropertyBlock* properties) {
    open_ = false;
    DrawCommand& command = list_.commands.emplace_back();
    command.shader = brush.material ? &brush.material->GetShader() : &plain_;
    command.clip = clip_;
    // The command owns the indices appended from here on, so nothing else may append until it has
    // all of its own.
    command.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    RecordInputs(command, brush, properties);
    return command;
}

void DrawContext::RecordInputs(DrawCommand& command, Brush brush, const PropertyBlock* properties) {
    command.firstValue = static_cast<std::uint32_t>(list_.values.size());
    command.firstArray = static_cast<std::uint32_t>(list_.arrays.size());
    command.firstTexture = static_cast<std::uint32_t>(list_.textures.size());

    // Order is precedence: the draw's properties, then the material, then the globals.
    const std::array<const PropertyBlock*, 3> sources{properties, brush.material, &Shader::Globals()};
    for (const Shader::Input& input : command.shader->Values()) {
        AppendInput(list_.values, input.FloatCount(), input.name, sources);
    }
    for (const Shader::Input& input : command.shader->Arrays()) {
        // Measured before the new entry is added, because `ArrayBlockSize` reads the last entry.
        const auto blockOffset = static_cast<std::uint32_t>(list_.ArrayBlockSize());
        DrawList::ArrayUse& array = list_.arrays.emplace_back();
        array.floatCount = static_cast<std::uint32_t>(input.FloatCount());
        array.blockOffset = blockOffset;
        // Picks the same source as `AppendInput` would, so sharing an array never changes which
        // values win.
        const auto owner = std::ranges::find_if(
            sources, [&](const PropertyBlock* source) { return source && !source->GetFloats(input.name).empty(); });
        if (owner != sources.end()) array.shared = (*owner)->GetSharedArray(input.name);
        if (array.shared) continue;
        array.first = static_cast<std::uint32_t>(list_.arrayFloats.size());
        AppendInput(list_.arrayFloats, array.floatCount, input.name, sources);
    }
    for (const Shader::Input& input : command.shader->Textures()) {
        std::shared_ptr<const Texture> texture;
        // The brush's texture comes before every source. The shared pointer keeps it alive as long
        // as the list holds it.
        if (brush.texture && input.name == Shader::kMainTexture) texture = brush.texture->shared_from_this();
        for (const PropertyBlock* source : sources) {
            if (source && !texture) texture = source->GetTexture(input.name);
        }
        // Read before the pointer is moved into the list.
        const std::uint32_t version = texture ? texture->Version() : 0;
        list_.textures.push_back({std::move(texture), version});
    }
    command.textured = list_.textures[command.firstTexture].texture != nullptr;
}

void DrawContext::AppendQuad(const Quad& quad) {
    std::array indices = kQuadIndices;
    // The offset is the vertex count before this quad, so the indices must be shifted before its
    // vertices go in.
    for (std::uint32_t& index : indices) index += list_.vertices.size();
    list_.vertices.insert(list_.vertices.end(), quad.begin(), quad.end());
    list_.indices.insert(list_.indices.end(), indices.begin(), indices.end());
    list_.commands.back().indexCount += indices.size();
}

}  // namespace Pelmar::Engine
