#pragma once

#include <functional>

#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"

namespace Pelmar::Engine {
class CanvasGroup;
}

namespace Pelmar::Vorlin {

/// Fades a full-screen group in and out; its own object is off while the group is out. A fade that another interrupts
/// does not call back.
class FadeLoader final : public Engine::Component {
public:
    void FadeIn(bool instant);
    void FadeOut(bool instant);

    std::function<void()> OnFadeInComplete;
    std::function<void()> OnFadeOutComplete;
    Handle<Engine::CanvasGroup> canvasGroup;
    /// In seconds.
    float fadeDuration = 0.5f;
    Ease fadeEasing = Ease::InOutSine;

private:
    void FadeTo(float alpha, std::function<void()> finish);
};

}  // namespace Pelmar::Vorlin
