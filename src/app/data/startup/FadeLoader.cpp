/*
 * Runs both fades the same way: stop the running one, then animate or jump to the end, where the
 * object's state and the callback are settled.
 */
#include "app/data/startup/FadeLoader.hpp"

#include <utility>

#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::Vorlin {

void FadeLoader::FadeIn(bool instant) {
    // A fade-out still running would otherwise switch the object off once it ended.
    Tweens::Kill(*canvasGroup);
    Owner().SetActive(true);
    const auto finish = [this] {
        if (OnFadeInComplete) OnFadeInComplete();
    };
    if (!instant) return FadeTo(1, finish);
    canvasGroup->SetAlpha(1);
    finish();
}

void FadeLoader::FadeOut(bool instant) {
    Tweens::Kill(*canvasGroup);
    const auto finish = [this] {
        // Switched off before the callback, which may therefore start a new fade-in.
        Owner().SetActive(false);
        if (OnFadeOutComplete) OnFadeOutComplete();
    };
    if (!instant) return FadeTo(0, finish);
    finish();
}

void FadeLoader::FadeTo(float alpha, std::function<void()> finish) {
    Tweens::Fade(*canvasGroup, alpha, fadeDuration).SetEase(fadeEasing).OnComplete(Guard(*this, std::move(finish)));
}

}  // namespace Pelmar::Vorlin
