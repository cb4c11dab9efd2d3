#pragma once

#include <memory>

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class Image;
class Texture;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

/// Keeps the image of its object filled with a two-colour capsule, rendered pixel for pixel at the image's size.
class Oblong final : public Engine::Component {
public:
    /// With its image, which takes no touches.
    static Oblong& Build(Color topColor, Color bottomColor);

    Color TopColor() const { return topColor_; }
    void SetTopColor(Color color);
    Color BottomColor() const { return bottomColor_; }
    void SetBottomColor(Color color);

    void UpdateImageAspect();

private:
    void OnStart() override { UpdateImageAspect(); }
    void OnRectResized() override { UpdateImageAspect(); }

    Engine::Image* image_ = nullptr;
    std::shared_ptr<Engine::Texture> savedTexture_;
    Color bottomColor_ = Color::Black();
    Color topColor_ = Color::White();
};

namespace OblongExtension {

/// Gives `image` a new capsule and returns its texture; none, and no change, when the image has no area. The texture is
/// rendered only if it comes to be drawn.
std::shared_ptr<Engine::Texture> SetOblong(Engine::Image& image, Color bottomColor, Color topColor);

}  // namespace OblongExtension
}  // namespace Pelmar::UI
