#pragma once

#include "engine/math/Color.hpp"
#include "engine/rendering/Renderer.hpp"
#include "engine/text/labels/TextBlock.hpp"

namespace Pelmar::Engine {

/// A text drawn in the scene, in a box centred on its object; the font size is in the object's own units. Labels of
/// equal text and look share their glyphs, and those that follow each other in the drawing order go in one draw.
class WorldLabel : public Renderer, public TextBlock {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// At first zero: the text is aligned about the object's position, and never wraps.
    Vec2 BoxSize() const override { return boxSize_; }
    void SetBoxSize(Vec2 size) { boxSize_ = size; }

    void Draw(DrawContext& context) override;

private:
    Color color_ = Color::White();
    Vec2 boxSize_{0, 0};
};

}  // namespace Pelmar::Engine
