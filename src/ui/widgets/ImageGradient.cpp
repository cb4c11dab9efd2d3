/*
 * Stores two colours and mirrors them into the material of the image on the same object. OnCreate
 * finds the image, checks its shader, swaps in a material of its own and writes the colours last,
 * so that they land in that copy.
 */
#include "ui/widgets/ImageGradient.hpp"

#include "engine/graphics/Material.hpp"
#include "engine/interface/images/Image.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::UI {

ImageGradient& ImageGradient::AddTo(Engine::Image& image, Color whiteColor, Color blackColor) {
    // The material must be there before the component, whose OnCreate checks and copies it.
    image.SetMaterial(Engine::Material::Create(kShaderName));
    return image.Owner().AddComponent<ImageGradient>(whiteColor, blackColor);
}

void ImageGradient::OnCreate() {
    image_ = Owner().GetComponent<Engine::Image>();
    CheckForValidMaterial();
    GenerateNewGradientMaterial();
    SetBlackColor(blackColor_);
    SetWhiteColor(whiteColor_);
}

void ImageGradient::SetBlackColor(Color color) {
    blackColor_ = color;
    // Before OnCreate there is no image yet; the colour is then just stored, and OnCreate writes
    // it.
    if (image_) image_->GetMaterial()->SetColor("_Color0", color);
}

void ImageGradient::SetWhiteColor(Color color) {
    whiteColor_ = color;
    if (image_) image_->GetMaterial()->SetColor("_Color1", color);
}

void ImageGradient::CheckForValidMaterial() const {
    if (image_->GetMaterial() && image_->GetMaterial()->ShaderName() == kShaderName) return;
    Log::Error(
        "The image material (on sceneObject '{}') should use a gradient shader, right click on the ImageGradient "
        "script and use 'SwitchForGradientMaterial' to auto-add the matching material",
        Owner().Name());
}

void ImageGradient::GenerateNewGradientMaterial() {
    const auto& shared = image_->GetMaterial();
    tempMaterial_ = shared ? shared->Copy() : Engine::Material::Create(Engine::Shader::kPlain);
    image_->SetMaterial(tempMaterial_);
}

Tween ImageGradientExtensions::TweenColor(ImageGradient& gradient, Color whiteColor, Color blackColor, float duration) {
    // The starting colours are taken when the tween is made. Halfway, a channel going from 0.2 to
    // 0.6 stands at 0.4; the clamp stops an overshooting ease at the end colours.
    const auto blend = [=, &gradient, fromWhite = gradient.WhiteColor(), fromBlack = gradient.BlackColor()](float t) {
        gradient.SetBlackColor(Lerp(fromBlack, blackColor, Clamp01(t)));
        gradient.SetWhiteColor(Lerp(fromWhite, whiteColor, Clamp01(t)));
    };
    return Tweens::Value(gradient, 0.f, 1, duration, blend);
}

}  // namespace Pelmar::UI
