/*
 * Renders the capsule anew whenever something about it changes: the colour setters, the start and
 * a resize all lead to UpdateImageAspect. From there SetOblong makes a texture of the image's size
 * in device pixels, wraps it in a sprite and gives that to the image.
 */
#include "ui/widgets/Oblong.hpp"

#include <fmt/core.h>

#include "core/device/DeviceUtility.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Sprite.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::UI {

Oblong& Oblong::Build(Color topColor, Color bottomColor) {
    auto& root = Make::Root("Oblong", Frame::At(Anchor::kCenter));
    root.AddComponent<Engine::Image>().SetTakesTouches(false);
    auto& oblong = root.AddComponent<Oblong>();
    // Written to the fields directly, because the setters would render at once; the first texture
    // can wait for the start or a resize.
    oblong.topColor_ = topColor;
    oblong.bottomColor_ = bottomColor;
    return oblong;
}

void Oblong::SetTopColor(Color color) {
    topColor_ = color;
    UpdateImageAspect();
}

void Oblong::SetBottomColor(Color color) {
    bottomColor_ = color;
    UpdateImageAspect();
}

void Oblong::UpdateImageAspect() {
    // Looked up on first use, since a setter may be called before the start.
    if (!image_) image_ = Owner().GetComponent<Engine::Image>();
    savedTexture_ = OblongExtension::SetOblong(*image_, bottomColor_, topColor_);
}

std::shared_ptr<Engine::Texture> OblongExtension::SetOblong(Engine::Image& image, Color bottomColor, Color topColor) {
    const float density = Utility::DeviceUtility::ScaleFactor();
    const Vec2 pixels = image.GetLayoutRect().Size() * density;
    // At a density of 3, 33.5 by 10 points are 100.5 by 30 pixels, and the texture becomes 100 by
    // 30. A side under one pixel is cut to 0 and counts as no area.
    const Engine::PixelSize size{static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    if (size.width <= 0 || size.height <= 0) return nullptr;

    Engine::Material material("Unlit/OblongShader");
    material.SetVector("_halfDim", {pixels.x, pixels.y, 0, 0});
    material.SetColor("_bottomColor", bottomColor);
    material.SetColor("_topColor", topColor);
    auto texture = Engine::Texture::FromPass(nullptr, material, 0, size);
    texture->SetName(
        fmt::format("oblong{0}x{1}-{2}to{3}", size.width, size.height, topColor.ToHtml(), bottomColor.ToHtml()));

    const auto sprite = Engine::Sprite::Create(texture, density);
    sprite->SetName(texture->Name());
    image.SetSprite(sprite);
    return texture;
}

}  // namespace Pelmar::UI
