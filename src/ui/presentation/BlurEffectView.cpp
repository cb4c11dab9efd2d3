/*
 * Shows a still picture of the screen, captured and blurred once, and fades it in and out through
 * the alpha of its image. Init has to come first, since it takes the picture and dresses the
 * cross. SetClosable has to come before StartBlur, which reads the icon flag to decide whether the
 * cross fades in and gets its click handler. Taps on the picture and on the cross meet in Close,
 * which passes them on to OnClick. The view does not remove itself after Dismiss; that is left to
 * the callback.
 */
#include "ui/presentation/BlurEffectView.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/device/DeviceUtility.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::UI {
namespace {

/// The blurred picture is this many times smaller than the screen on each side.
constexpr int kBlurReduction = 8;
/// Along x and along y in turn, then the frosting.
constexpr std::array kBlurPasses{0, 1, 0, 1, 0, 1, 0, 2};

}  // namespace

BlurEffectView& BlurEffectView::Build() {
    constexpr Color kUnseen = Color::White().WithAlpha(0);
    auto& root = Make::Root("BlurEffectView", Frame::Fill());
    auto& view = root.AddComponent<BlurEffectView>();
    view.image_ = &root.AddComponent<Engine::RawImage>(kUnseen);
    view.blurMaterial_ = Engine::Material::Create("UI/Blur");

    view.topLeftContainerLayoutRect_ = &Make::Group(root, "TopLeft", Frame::At(Anchor::kTopLeft, Vec2{kCrossSize}));
    // The button fills the group and the cross fills the button's graphic, so Init sizes all three
    // by setting the size of the group alone.
    view.closableButton_ = &Make::Embed(view.topLeftContainerLayoutRect_, Frame::Fill(), BetterButton::Build());
    view.cross_ = &Make::Block(view.closableButton_->TargetGraphic(), "Cross", Frame::Fill(), kUnseen);
    view.cross_->SetPreserveAspect(true);
    return view;
}

void BlurEffectView::Init(std::string_view crossSpriteName, Vec2 crossSize, Vec2 crossOffset, Color crossColor) {
    if (std::exchange(isInitialized_, true)) return;
    Blur();

    cross_->SetSprite(Engine::Sprite::Load("ui/" + std::string(crossSpriteName)));
    Log::Assert(cross_->GetSprite() != nullptr, " Icon named '{}' was not found", crossSpriteName);
    cross_->SetColor(crossColor.WithAlpha(0));
    Extensions::SetSize(topLeftContainerLayoutRect_, crossSize);
    Extensions::SetTopMargin(topLeftContainerLayoutRect_, DeviceUtility::TopMargin() + crossOffset.y);
    Extensions::SetLeftMargin(topLeftContainerLayoutRect_, crossOffset.x);
    closableButton_->SetMinimumTouchSize(closableButton_->MinimumTouchSize());
}

void BlurEffectView::Blur() {
    // Whole-number division drops the remainder: a screen of 1170 by 2532 pixels gives a picture
    // of 146 by 316.
    const Engine::PixelSize size{Engine::Screen::Width() / kBlurReduction, Engine::Screen::Height() / kBlurReduction};
    Engine::TexturePtr picture = Engine::Screen::Capture();
    // The first pass also shrinks the full-size capture. Each later pass reads the result of the
    // one before, so the order in kBlurPasses counts.
    for (const int pass : kBlurPasses) picture = Engine::Texture::FromPass(picture, *blurMaterial_, pass, size);
    image_->SetTexture(std::move(picture));
}

void BlurEffectView::SetClosable(bool backgroundActive, bool iconActive) {
    backgroundActive_ = backgroundActive;
    iconActive_ = iconActive;
    closableButton_->Owner().SetActive(iconActive);
}

void BlurEffectView::StartBlur(float duration, std::function<void()> callback) {
    // Without the icon the cross keeps the alpha of 0 that Init gave it.
    if (iconActive_) Tweens::Fade(*cross_, 1, duration);
    Tweens::Fade(*image_, 1, duration).SetEase(Ease::Linear).OnComplete([this, shown = std::move(callback)] {
        ActivateClickEvents();
        if (shown) shown();
    });
}

void BlurEffectView::ActivateClickEvents() {
    if (iconActive_) closableButton_->OnClick.Subscribe(*this, [this] { Close(); });
}

// The callback hangs on the fade of the picture; the cross fades beside it over the same duration.
void BlurEffectView::Dismiss(float duration, std::function<void()> callback) {
    Tweens::Fade(*cross_, 0, duration);
    Tweens::Fade(*image_, 0, duration).SetEase(Ease::InCubic).OnComplete(std::move(callback));
}

// This needs no subscription, so unlike the cross it does not wait for the end of the fade-in.
void BlurEffectView::OnPointerClick(const Engine::PointerEvent&) {
    if (backgroundActive_) Close();
}

void BlurEffectView::Close() {
    // Calling an empty std::function throws, so without a handler the tap is ignored.
    if (OnClick) OnClick();
}

// Mixes two neighbouring odd widths so that the variances of the boxes add up to about sigma
// squared. For sigma 2 and n 4, spread is 48 and the root of 13 is cut to width 3; narrowCount is
// -48 / -16 = 3, so the radii are 1, 1, 1 and 2. An even width is lowered by one because a box
// needs a middle pixel.
std::vector<int> BlurEffectView::BoxesForGauss(float sigma, int n) {
    if (n <= 0) return {};
    const float spread = 12 * sigma * sigma;
    int width = static_cast<int>(std::sqrt(spread / n + 1));
    if (width % 2 == 0) --width;
    const int narrowCount = RoundToInt((spread - n * width * width - 4 * n * width - 3 * n) / (-4 * width - 4));

    std::vector<int> radii(n, (width + 1) / 2);
    std::fill_n(radii.begin(), std::clamp(narrowCount, 0, n), (width - 1) / 2);
    return radii;
}

std::shared_ptr<Engine::Texture> BlurEffectView::ToTexture2D(const Engine::Texture& renderTexture) {
    Engine::Bitmap pixels = renderTexture.ReadPixels();
    // Pixels are taken as four bytes with alpha last, so this touches bytes 3, 7, 11 and so on.
    for (std::size_t alpha = 3; alpha < pixels.Bytes().size(); alpha += 4) pixels.Bytes()[alpha] = 255;
    return Engine::Texture::Create(std::move(pixels));
}

}  // namespace Pelmar::UI
