/*
 * Derives one side of the rectangle from the other, or both from the parent, whenever the
 * component is enabled, resized, updated or laid out.
 */
#include "engine/interface/layout/AspectFitter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/LayoutRect.hpp"

namespace Pelmar::Engine {

void AspectFitter::SetAspectRatio(float ratio) {
    if (!std::isfinite(ratio) || ratio <= 0) return;
    aspectRatio_ = ratio;
    Fit();
}

void AspectFitter::Fit() {
    // A resize made below can come back through OnRectResized; the flag ends that inner call at
    // once.
    if (!IsRunning() || std::exchange(fitting_, true)) return;
    LayoutRect& rect = GetLayoutRect();
    if (mode_ == Mode::WidthSetsHeight) {
        rect.SetHeight(rect.Width() / aspectRatio_);
    } else if (mode_ == Mode::HeightSetsWidth) {
        rect.SetWidth(rect.Height() * aspectRatio_);
    } else if (const LayoutRect* parent = rect.ParentRect()) {
        // With a parent of 200 by 100 and a ratio of 1 the candidate widths are 200 and 100: 100
        // fits inside, 200 covers.
        const auto [inside, around] = std::minmax({parent->Width(), parent->Height() * aspectRatio_});
        const float width = mode_ == Mode::FitInParent ? inside : around;
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSize({width, width / aspectRatio_});
    }
    fitting_ = false;
}

}  // namespace Pelmar::Engine
