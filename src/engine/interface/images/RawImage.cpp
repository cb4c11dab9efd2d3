/*
 * Draws the rectangle as one quad, given in local space beside its world transform, and skips the
 * draw when either side is not positive.
 */
#include "engine/interface/images/RawImage.hpp"

#include "engine/graphics/DrawContext.hpp"
#include "engine/scene/LayoutRect.hpp"

namespace Pelmar::Engine {

void RawImage::OnDraw(DrawContext& context, Color color) {
    const LayoutRect& rect = GetLayoutRect();
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    context.AddRect({texture_.get(), GetMaterial().get()}, rect.LocalToWorld(), rect.LocalRect(), color, uvRect_);
}

}  // namespace Pelmar::Engine
