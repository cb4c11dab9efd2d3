/*
 * Fades a colour by repainting the image at each step of a tween. Fading in and fading out share
 * one routine that runs a share between 0 and 1, and this share is multiplied by the colour's own
 * alpha.
 */
#include "ui/presentation/ColoredPresentationView.hpp"

#include <utility>

#include "engine/interface/images/RawImage.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::UI {

ColoredPresentationView& ColoredPresentationView::Build() {
    Engine::SceneObject& root = Make::Root("ColoredPresentationView", Frame::Fill());
    auto& view = root.AddComponent<ColoredPresentationView>();
    view.backgroundImage_ = &root.AddComponent<Engine::RawImage>(Color::Clear());
    return view;
}

// Leaves backgroundColor_ as it is, so that the next step multiplies the colour's own alpha and
// not one that has already been reduced.
void ColoredPresentationView::SetTransparence(float alpha) {
    Log::Assert(alpha >= 0 && alpha <= 1, "Alpha should be set between 1 and 0f");
    backgroundImage_->SetColor(backgroundColor_.WithAlpha(alpha));
}

void ColoredPresentationView::StartSolidify(std::function<void()> callback, float duration) {
    Fade(0, 1, duration, std::move(callback));
}

void ColoredPresentationView::Dismiss(std::function<void()> callback) {
    Fade(1, 0, kFadeSeconds, std::move(callback));
}

void ColoredPresentationView::Fade(float from, float to, float duration, std::function<void()> callback) {
    // With a colour of alpha 0.6, a share of 0.5 paints 0.3, and the full share stops at 0.6 and
    // not at 1.
    const auto paint = [this](float share) { SetTransparence(backgroundColor_.a * share); };
    Tweens::Value(*this, from, to, duration, paint).OnComplete(std::move(callback));
}

}  // namespace Pelmar::UI
