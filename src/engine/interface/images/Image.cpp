/*
 * Draws a sprite or a plain rectangle, whole or as a sector swept round its centre. `OnDraw` takes
 * the rectangle from `DrawnRect`, then chooses: a partly filled image goes to `DrawSector`, all
 * else to the context as one sprite or rectangle.
 */
#include "engine/interface/images/Image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/DrawContext.hpp"
#include "engine/scene/LayoutRect.hpp"

namespace Pelmar::Engine {
namespace {

/// Where a ray from the centre of the unit square leaves it.
Vec2 UnitSquareEdge(float degrees) {
    // Scaling by the longer component puts the point on the outline: 0 degrees gives (1, 0.5), and
    // 45 degrees the corner (1, 1).
    const Vec2 ray = Rotated({1, 0}, degrees);
    return 0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

SpriteMode SpriteModeOf(Image::Type type) {
    if (type == Image::Type::Sliced) return SpriteMode::Sliced;
    return type == Image::Type::Tiled ? SpriteMode::Tiled : SpriteMode::Simple;
}

}  // namespace

Image::Image(std::shared_ptr<Sprite> sprite, Color color) {
    // A sprite with a border starts out sliced. This must be read before the sprite is moved away.
    if (sprite && sprite->Border() != Insets{}) look_.type = Type::Sliced;
    look_.sprite = std::move(sprite);
    SetColor(color);
}

void Image::SetNativeSize() {
    if (look_.sprite) GetLayoutRect().SetSize(look_.sprite->Size());
}

// Colour, tint and material are not copied.
void Image::CopySettingsFrom(const Image& original) {
    look_ = original.look_;
    SetTakesTouches(original.TakesTouches());
    SetHitInsets(original.HitInsets());
    SetEnabled(original.Enabled());
}

void Image::OnDraw(DrawContext& context, Color color) {
    const Rect rect = DrawnRect();
    const Affine& toWorld = GetTransform().LocalToWorld();
    if (rect.width <= 0 || rect.height <= 0) return;

    // A full fill needs no sector and is drawn like a simple image.
    if (look_.type == Type::Filled && look_.fillAmount < 1) {
        DrawSector(context, rect, color);
    } else if (look_.sprite) {
        context.AddSprite(*look_.sprite, SpriteModeOf(look_.type), toWorld, rect, color, GetMaterial().get(),
                          look_.borderScale);
    } else {
        context.AddRect({nullptr, GetMaterial().get()}, toWorld, rect, color);
    }
}

Rect Image::DrawnRect() const {
    const Rect whole = GetLayoutRect().LocalRect();
    if (!look_.preserveAspect || !look_.sprite || SpriteModeOf(look_.type) != SpriteMode::Simple) return whole;

    const Vec2 native = look_.sprite->Size();
    // The smaller ratio fits both sides: a 200 by 100 sprite in a 100 by 100 rectangle is halved
    // to 100 by 50.
    const Vec2 size = native * std::min(whole.width / native.x, whole.height / native.y);
    // The pivot is the local origin, so the fitted image shrinks towards it.
    const Vec2 corner = -size * GetLayoutRect().Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

void Image::DrawSector(DrawContext& context, const Rect& rect, Color color) const {
    constexpr int kOctants = 8;
    constexpr float kOctantDegrees = 45;
    const Rect uv = look_.sprite ? look_.sprite->UvRect() : DrawContext::kWholeTexture;
    // Position and texture coordinates come from the same unit point, so a sector uncovers the
    // sprite without stretching it.
    const auto vertexAt = [&](Vec2 unit) {
        return Vertex{rect.Min() + unit * rect.Size(), uv.Min() + unit * uv.Size(), color};
    };
    const auto edgeAfter = [&](float octants) {
        // Origins are quarter turns, two octants each. A sweep thus starts at the middle of a
        // side, and each odd octant meets a corner of the rectangle.
        const float origin = static_cast<float>(look_.fillOrigin) * 2;
        const float swept = std::min(octants, look_.fillAmount * kOctants);
        return vertexAt(UnitSquareEdge((origin + (look_.fillClockwise ? -swept : swept)) * kOctantDegrees));
    };

    // One quad a quadrant; the corners beyond the sweep fold onto its edge.
    const Brush brush{look_.sprite ? look_.sprite->GetTexture().get() : nullptr, GetMaterial().get()};
    // An amount of 0.3 sweeps 2.4 octants: the first quad spans 0 to 2, and the second has edges
    // at 2, 2.4 and 2.4. An amount of 0 draws nothing.
    for (float octant = 0; octant < look_.fillAmount * kOctants; octant += 2) {
        const Quad quad{vertexAt({0.5f, 0.5f}), edgeAfter(octant), edgeAfter(octant + 1), edgeAfter(octant + 2)};
        context.AddQuads(brush, quad, GetTransform().LocalToWorld());
    }
}

}  // namespace Pelmar::Engine
