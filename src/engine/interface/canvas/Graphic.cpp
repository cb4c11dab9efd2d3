/*
 * Tests touches against a graphic's inset rectangle and skips drawing when the combined colour is
 * fully transparent.
 */
#include "engine/interface/canvas/Graphic.hpp"

#include "engine/scene/LayoutRect.hpp"

namespace Pelmar::Engine {

bool Graphic::IsHitAt(Vec2 worldPoint) const {
    const LayoutRect& rect = GetLayoutRect();
    // A zero scale has no inverse, so ToLocal must not be reached with one.
    const bool flattened = rect.WorldScale().x == 0 || rect.WorldScale().y == 0;
    return takesTouches_ && !flattened && hitInsets_.Shrink(rect.LocalRect()).Contains(rect.ToLocal(worldPoint));
}

void Graphic::Draw(DrawContext& context, float groupAlpha) {
    const Color color = color_ * tint_.WithAlpha(tint_.a * groupAlpha);
    if (color.a > 0) OnDraw(context, color);
}

}  // namespace Pelmar::Engine
