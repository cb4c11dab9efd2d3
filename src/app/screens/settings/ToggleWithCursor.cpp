/*
 * Builds the switch and sends each way of setting its value through one method, which places the
 * cursor, colours the track and then raises the event.
 */
#include "app/screens/settings/ToggleWithCursor.hpp"

#include "engine/tweens/Tweens.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kSwitchSeconds = 0.3f;

}  // namespace

ToggleWithCursor& ToggleWithCursor::Build() {
    using namespace UI;
    auto& root = Make::Root("ToggleWithCursor", Frame::At(Anchor::kCenter, {52, 30}));
    auto& toggle = root.AddComponent<ToggleWithCursor>();
    // The negative insets let the touch area reach 10 past each edge, so a 52 by 30 switch reacts
    // on 72 by 50.
    Make::TouchArea(root, "TouchArea", Frame::Fill(Insets::All(-10)));
    toggle.targetImage_ = &Make::Panel(root, "Track", Frame::Fill(), toggle.offColor_, 15);
    toggle.cursorTransform_ = &Make::Group(root, "Cursor", Frame::At(Anchor::kLeft, {26, 26}));
    Make::Picture(toggle.cursorTransform_, "ui/round_shadow", Frame::Between({-0.2f, -0.26f}, {1.2f, 1.14f}),
                  Theme::kShadow);
    Make::Picture(toggle.cursorTransform_, "ui/circle", Frame::Fill());
    return toggle;
}

void ToggleWithCursor::SetIsOn(bool isOn) {
    isOn_ = isOn;
    UpdateValue(true);
}

void ToggleWithCursor::UpdateValue(bool animate) {
    const Color color = isOn_ ? onColor_ : offColor_;
    // With a track of 52 and a cursor of 26 the travel is 26, so the cursor rests at 2 when off
    // and at 24 when on, measured from the left anchor.
    const float travel = cursorTransform_->ParentRect()->Width() - cursorTransform_->Width();
    const Vec2 position{isOn_ ? travel - margin_ : margin_, 0};

    // A quick second press would otherwise leave two tweens pulling the cursor and the tint in
    // different directions.
    Tweens::Kill(*cursorTransform_);
    Tweens::Kill(*targetImage_);
    if (animate) {
        Tweens::AnchoredMove(*cursorTransform_, position, kSwitchSeconds);
        Tweens::Tint(*targetImage_, color, kSwitchSeconds);
    } else {
        cursorTransform_->SetAnchoredPosition(position);
        targetImage_->SetColor(color);
    }
    OnValueChanged.Raise(isOn_);
}

}  // namespace Pelmar::Vorlin
