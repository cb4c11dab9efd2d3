#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"

namespace Pelmar::Engine {
class Image;
class Material;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

/// Recolours the grey sprite of its object's image: one colour for its black and one for its white.
class ImageGradient final : public Engine::Component {
public:
    static constexpr std::string_view kShaderName = "UI/ImageGradient";

    /// Gives `image` the gradient material and this component.
    static ImageGradient& AddTo(Engine::Image& image, Color whiteColor, Color blackColor);

    explicit ImageGradient(Color whiteColor = Color::White(), Color blackColor = Color::Black())
        : whiteColor_(whiteColor), blackColor_(blackColor) {}

    Color BlackColor() const { return blackColor_; }
    void SetBlackColor(Color color);
    Color WhiteColor() const { return whiteColor_; }
    void SetWhiteColor(Color color);

    void CheckForValidMaterial() const;
    /// So that these colours reach no other image.
    void GenerateNewGradientMaterial();

private:
    void OnCreate() override;

    Engine::Image* image_ = nullptr;
    std::shared_ptr<Engine::Material> tempMaterial_;
    Color whiteColor_;
    Color blackColor_;
};

namespace ImageGradientExtensions {

Tween TweenColor(ImageGradient& gradient, Color whiteColor, Color blackColor, float duration);

}  // namespace ImageGradientExtensions
}  // namespace Pelmar::UI
