#pragma once

#include <optional>
#include <string>

#include "engine/interface/canvas/Graphic.hpp"
#include "engine/math/Affine.hpp"
#include "engine/text/labels/TextBlock.hpp"

namespace Pelmar::Engine {

/// A text of the interface, whose box is its layout rectangle. The graphic's colour is that of the letters; an outline
/// and a shadow keep their own and follow only its alpha.
class Label : public Graphic, public TextBlock {
public:
    Vec2 BoxSize() const override;

    /// Shifts the text against its box.
    Vec2 Scroll() const { return scroll_; }
    void SetScroll(Vec2 shift) { scroll_ = shift; }

    /// Maps the coordinates of `Layout()`.
    Affine LayoutToWorld() const;
    /// The id of the link whose letters lie at a point.
    std::optional<std::string> LinkAt(Vec2 worldPoint) const;

protected:
    void OnDraw(DrawContext& context, Color color) override;

private:
    Vec2 scroll_{0, 0};
};

}  // namespace Pelmar::Engine
