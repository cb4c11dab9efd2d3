#pragma once

#include <vector>

#include "engine/interface/layout/LayoutRebuilder.hpp"
#include "engine/math/Rect.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// Keeps the active children side by side, left to right. It anchors them at its top left and leaves their pivots.
class RowLayout final : public Component, public ILayoutController {
public:
    Insets padding;
    float spacing = 0;
    /// Where children that do not fill the row stand in it: (0, 0) is the bottom left.
    Vec2 alignment{0.5f, 0.5f};
    /// The children share the width equally, instead of keeping their own.
    bool fillWidth = false;
    /// The children take the whole height, instead of keeping their own.
    bool fillHeight = false;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void OnRectResized() override;
    void OnAfterUpdate() override;

    std::vector<LayoutRect*> ActiveChildren() const;
};

}  // namespace Pelmar::Engine
