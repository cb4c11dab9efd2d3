#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class CanvasGroup;
class Image;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

/// An arc that grows to a ring and shrinks again, over and over, until its owner says that the work is finished.
class LoadingRing final : public Engine::Component {
public:
    enum class RotationDirection { CW, CCW };

    static constexpr std::string_view TweenID_LoadingRingAnimation = "TweenID_LoadingRingAnimation";

    /// White; drawn in the middle of its rectangle, as high as that is.
    static LoadingRing& Build();

    Engine::LayoutRect& LayoutRect() const { return GetLayoutRect(); }
    Engine::CanvasGroup& CanvasGroup() const { return *canvasGroup_; }
    /// Seconds for the arc to grow full.
    float ProgressDuration() const { return progressDuration_; }
    RotationDirection Direction() const { return direction_; }
    bool IsAnimating() const { return isAnimating_; }
    bool DoAtLeastOneCycle() const { return doAtLeastOneCycle_; }

    /// These are refused, with a warning, while the ring animates.
    void SetProgressDuration(float duration);
    void SetAtLeastOneCycle(bool oneCycle);
    void SetDirection(RotationDirection direction);
    void SetFrontColor(Color frontColor);
    void SetBackColor(Color backColor);
    void SetColors(Color frontColor, Color backColor);

    void SetEndAnimationCallback(std::function<void()> callback) { endAnimationCallback_ = std::move(callback); }
    /// Lasts until `Reset`.
    void SetAsFinished() { finished_ = true; }
    void Reset();
    void StartAnimation();
    void StopAnimation();

private:
    bool AcceptsSettings() const;
    /// The arc grows from phase 0 to 1, and shrinks from 1 to 2.
    void DrawPhase(float phase);

    std::function<void()> endAnimationCallback_;
    bool finished_ = false;
    Engine::Image* progressCircleImage_ = nullptr;
    Engine::Image* backgroundCircleImage_ = nullptr;
    Engine::Image* staticDotImage_ = nullptr;
    Engine::Image* movingDotImage_ = nullptr;
    Engine::CanvasGroup* canvasGroup_ = nullptr;
    float progressDuration_ = 1;
    RotationDirection direction_ = RotationDirection::CW;
    bool isAnimating_ = false;
    bool doAtLeastOneCycle_ = false;
};

}  // namespace Pelmar::UI
