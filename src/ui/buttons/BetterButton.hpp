#pragma once

#include <string>
#include <string_view>

#include "engine/interface/controls/Selectable.hpp"
#include "engine/runtime/Event.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::UI {

enum class HoverState { Out, On };
enum class ClickState { Up, Down };

/// The base of every button. It clicks when the first finger lifts while still on it and no drag has begun, it keeps a
/// least touch area, and it shrinks under the finger.
class BetterButton : public Engine::Selectable, public Engine::IPointerClickListener {
public:
    /// An invisible button; a template adds the look as children of its `TargetGraphic()`.
    static BetterButton& Build();
    /// A disc with a soft shadow and an icon, such as "icons/back".
    static BetterButton& BuildRound(std::string_view icon, Color iconColor = Theme::kPink,
                                    Color discColor = Theme::kCard);

    Engine::Event<> OnDown;
    Engine::Event<> OnClick;
    Engine::Event<> OnUp;
    Engine::Event<> OnClickCancel;
    Engine::Event<> OnExit;
    Engine::Event<> OnEnter;

    /// For templates; read at creation.
    bool scaleOnTouch = true;
    /// What the press scales; the target graphic's rectangle unless a template sets it.
    Engine::LayoutRect* animatedLayoutRect = nullptr;

    Vec2 MinimumTouchSize() const { return {minTouchWidth_, minTouchHeight_}; }
    void SetMinimumTouchSize(Vec2 size) { AdaptTouchSize(size.x, size.y); }
    /// Measured against the target graphic's present size.
    void AdaptTouchSize(float width, float height);

    virtual void TriggerClick() { OnClick.Raise(); }
    virtual void TriggerCancelClick() { OnClickCancel.Raise(); }
    virtual void AnimatePressButton();
    virtual void AnimateReleaseButton();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    /// Keeps the engine's click from what lies around the button.
    void OnPointerClick(const Engine::PointerEvent& /*event*/) override {}

protected:
    static constexpr std::string_view kScalingTweenId = "ScalingOnTouch";

    void OnCreate() override;
    /// Once, at creation.
    virtual void Init() {}

private:
    bool Accepts(const Engine::PointerEvent& event) const;
    void AnimateScale(float scale, float duration);
    void SizeTouchArea(float atScale);

    HoverState hoverState_ = HoverState::Out;
    ClickState clickState_ = ClickState::Up;
    float minTouchWidth_ = 50;
    float minTouchHeight_ = 50;
};

}  // namespace Pelmar::UI
