#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/graphics/DrawContext.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/storage/Resources.hpp"
#include "support/GameTest.hpp"

namespace Pelmar::Engine {

using Testing::LooksLike;

/// Draws whatever the test says.
class ScriptedRenderer final : public Renderer {
public:
    explicit ScriptedRenderer(std::function<void(DrawContext&)> draw) : draw_(std::move(draw)) {}
    void Draw(DrawContext& context) override { draw_(context); }

private:
    std::function<void(DrawContext&)> draw_;
};

class DrawingTest : public Testing::GameTest {
protected:
    static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
    static constexpr Color kPaper = Color::White();

    SpriteRenderer& AddSquare(Color color, Vec2 center, float side, SortingKey sorting = {}) {
        auto& square = SceneObject::Create("Square").AddComponent<SpriteRenderer>();
        square.SetSprite(white_);
        square.SetSize({side, side});
        square.SetColor(color);
        square.SetSorting(sorting);
        square.GetTransform().SetPosition(center);
        return square;
    }

    static Renderer& AddDrawing(std::function<void(DrawContext&)> draw) {
        return SceneObject::Create("Drawing").AddComponent<ScriptedRenderer>(std::move(draw));
    }

    static MaterialPtr MaterialOf(const std::string& name, std::string source) {
        Resources::Override("shaders/" + name + ".glsl", std::move(source));
        return Material::Create(name);
    }

private:
    SpritePtr white_ = Sprite::Create(Texture::Create(Bitmap::Filled(1, 1, Color::White())));
};

}  // namespace Pelmar::Engine
