/*
 * Runs an endless tween that counts the growths of the arc, and draws its value as a phase between
 * 0 and 2. SetAsFinished merely raises a flag; the tween's next step sees it and calls
 * StopAnimation, which runs the end callback. A ring that has finished needs Reset before its next
 * run, or the flag would end that one early.
 */
#include "ui/widgets/LoadingRing.hpp"

#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::UI {

LoadingRing& LoadingRing::Build() {
    auto& root = Make::Root("LoadingRing", Frame::At(Anchor::kCenter, {25, 25}));
    auto& ring = root.AddComponent<LoadingRing>();
    ring.canvasGroup_ = &root.AddComponent<Engine::CanvasGroup>();

    ring.backgroundCircleImage_ = &Make::Picture(root, "ui/ring", Frame::Fill(), Color::White().WithAlpha(0.3f));
    ring.progressCircleImage_ = &Make::Picture(root, "ui/ring", Frame::Fill());
    ring.progressCircleImage_->SetType(Engine::Image::Type::Filled);
    ring.staticDotImage_ = &Make::Picture(root, "ui/ring_dot", Frame::Fill());
    ring.movingDotImage_ = &Make::Picture(root, "ui/ring_dot", Frame::Fill());
    ring.Reset();
    return ring;
}

void LoadingRing::SetProgressDuration(float duration) {
    // 0 is taken as 1 second, so that the looping tween has a length.
    if (AcceptsSettings()) progressDuration_ = duration == 0 ? 1 : duration;
}

void LoadingRing::SetAtLeastOneCycle(bool oneCycle) {
    if (AcceptsSettings()) doAtLeastOneCycle_ = oneCycle;
}

void LoadingRing::SetDirection(RotationDirection direction) {
    if (AcceptsSettings()) direction_ = direction;
}

void LoadingRing::SetFrontColor(Color frontColor) {
    if (!AcceptsSettings()) return;
    for (Engine::Image* image : {progressCircleImage_, staticDotImage_, movingDotImage_}) image->SetColor(frontColor);
}

void LoadingRing::SetBackColor(Color backColor) {
    if (AcceptsSettings()) backgroundCircleImage_->SetColor(backColor);
}

void LoadingRing::SetColors(Color frontColor, Color backColor) {
    SetFrontColor(frontColor);
    SetBackColor(backColor);
}

void LoadingRing::Reset() {
    DrawPhase(0);
    finished_ = false;
}

void LoadingRing::StartAnimation() {
    if (std::exchange(isAnimating_, true)) {
        Log::Warning("Animation already started");
        return;
    }
    const auto advance = [this](float growths) {
        // The incremental loops let the count run on past 2: 3.25 is drawn as phase 1.25, an arc
        // of 0.75 that is shrinking.
        DrawPhase(Wrap(growths, 2));
        // The least run is one full growth, not a growth and a shrinking.
        if (finished_ && (!doAtLeastOneCycle_ || growths > 1)) StopAnimation();
    };
    Tweens::Value(*this, 0.f, 2, 2 * progressDuration_, advance)
        .SetEase(Ease::Linear)
        .SetLoops(kEndlessLoops, LoopType::Incremental)
        .SetId(TweenID_LoadingRingAnimation);
}

void LoadingRing::StopAnimation() {
    Tweens::Kill({*this, TweenID_LoadingRingAnimation});
    // Cleared before the callback, which can therefore change settings or start the ring again.
    isAnimating_ = false;
    // A copy: the callback may set the next one.
    if (const auto callback = endAnimationCallback_) callback();
}

bool LoadingRing::AcceptsSettings() const {
    if (isAnimating_) Log::Warning("Animation is running");
    return !isAnimating_;
}

void LoadingRing::DrawPhase(float phase) {
    const bool clockwise = direction_ == RotationDirection::CW;
    // The fill turns round at phase 1, which keeps the moving dot at the arc's open end. Clockwise
    // at 1.25, the dot has gone 450 degrees and stands at 90, while the arc covers the other 270
    // from the opposite side.
    progressCircleImage_->SetFillClockwise(clockwise ? phase < 1 : phase > 1);
    progressCircleImage_->SetFillAmount(phase <= 1 ? phase : 2 - phase);
    movingDotImage_->GetTransform().SetLocalAngle(phase * (clockwise ? -360.f : 360.f));
}

}  // namespace Pelmar::UI
