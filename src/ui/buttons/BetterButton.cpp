/*
 * Turns pointer events into button events and animates the press. Each handler first filters its
 * event through Accepts; enter and exit keep the hover state, and the lift reads it to choose
 * between TriggerClick and TriggerCancelClick. The press animation hangs on OnDown and OnUp, which
 * OnCreate subscribes to. A target graphic has to be set before creation, since the touch area is
 * measured on it.
 */
#include "ui/buttons/BetterButton.hpp"

#include <algorithm>

#include "engine/tweens/Tweens.hpp"
#include "ui/buttons/PointerEventExtension.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::UI {
namespace {

constexpr float kPressedScale = 0.85f;
constexpr float kPressSeconds = 0.1f;
constexpr float kReleaseSeconds = 0.2f;

}  // namespace

BetterButton& BetterButton::Build() {
    auto& root = Make::Root("BetterButton", Frame::At(Anchor::kCenter, Vec2{Theme::kRoundButtonSize}));
    auto& button = root.AddComponent<BetterButton>();
    // A centred child, so that the button shrinks towards its middle wherever its own pivot is.
    button.SetTargetGraphic(&Make::TouchArea(root, "Face"));
    return button;
}

BetterButton& BetterButton::BuildRound(std::string_view icon, Color iconColor, Color discColor) {
    BetterButton& button = Build();
    Make::Picture(button.TargetGraphic(), "ui/round_shadow", Frame::Between({-0.25f, -0.32f}, {1.25f, 1.18f}),
                  Theme::kShadow);
    Make::Picture(button.TargetGraphic(), "ui/circle", Frame::Fill(), discColor);
    Make::Picture(button.TargetGraphic(), icon, Frame::Between(Vec2{0.23f}, Vec2{0.77f}), iconColor);
    return button;
}

void BetterButton::OnCreate() {
    Selectable::OnCreate();
    // A template that has set its own rectangle keeps it.
    if (!animatedLayoutRect) animatedLayoutRect = &TargetGraphic()->GetLayoutRect();
    AdaptTouchSize(minTouchWidth_, minTouchHeight_);
    // Runs before scaleOnTouch is read, so a derived class can still change that flag in Init.
    Init();
    if (!scaleOnTouch) return;
    OnDown.Subscribe(*this, [this] { AnimatePressButton(); });
    OnUp.Subscribe(*this, [this] { AnimateReleaseButton(); });
}

void BetterButton::AdaptTouchSize(float width, float height) {
    minTouchWidth_ = width;
    minTouchHeight_ = height;
    SizeTouchArea(1);
}

// Negative insets widen the hit area beyond the graphic. The division makes up for the shrinking:
// at size 40, minimum 50 and scale 1 the inset is (40 - 50) / 2 = -5, and at scale 0.85 it is (40
// - 58.8) / 2 = -9.4, which still covers 50 once scaled.
void BetterButton::SizeTouchArea(float atScale) {
    const Vec2 size = TargetGraphic()->GetLayoutRect().Size();
    const float horizontal = (size.x - std::max(size.x, minTouchWidth_) / atScale) / 2;
    const float vertical = (size.y - std::max(size.y, minTouchHeight_) / atScale) / 2;
    TargetGraphic()->SetHitInsets({horizontal, vertical, horizontal, vertical});
}

void BetterButton::AnimatePressButton() {
    AnimateScale(kPressedScale, kPressSeconds);
}

void BetterButton::AnimateReleaseButton() {
    AnimateScale(1, kReleaseSeconds);
}

void BetterButton::OnPointerDown(const Engine::PointerEvent& event) {
    if (!Accepts(event)) return;
    clickState_ = ClickState::Down;
    OnDown.Raise();
}

void BetterButton::OnPointerUp(const Engine::PointerEvent& event) {
    if (!Accepts(event)) return;
    clickState_ = ClickState::Up;
    OnUp.Raise();
    // Only the hover state at the moment of lifting counts, so a finger that left and came back
    // still clicks. OnUp has been raised by then, so its listeners run before those of the click.
    hoverState_ == HoverState::On && !event.dragging ? TriggerClick() : TriggerCancelClick();
}

void BetterButton::OnPointerEnter(const Engine::PointerEvent& event) {
    if (!Accepts(event)) return;
    hoverState_ = HoverState::On;
    OnEnter.Raise();
}

void BetterButton::OnPointerExit(const Engine::PointerEvent& event) {
    if (!Accepts(event)) return;
    hoverState_ = HoverState::Out;
    OnExit.Raise();
}

bool BetterButton::Accepts(const Engine::PointerEvent& event) const {
    return PointerEventExtension::IsPointerTouchValid(event) && Interactable();
}

void BetterButton::AnimateScale(float scale, float duration) {
    // Or the button would shrink away from under a finger near its edge, and cancel the click.
    SizeTouchArea(scale);
    // A quick tap releases while the press is still running; without this, both tweens would drive
    // the same scale.
    Tweens::Kill({*animatedLayoutRect, kScalingTweenId});
    Tweens::Scale(*animatedLayoutRect, scale, duration).SetEase(Ease::OutBack).SetId(kScalingTweenId);
}

}  // namespace Pelmar::UI
