/*
 * Raises a form's container just enough for the text box being edited to clear the keyboard, and
 * brings it back to 0 when that edit ends.
 */
#include "ui/forms/KeyboardScrolling.hpp"

#include "engine/tweens/Tweens.hpp"
#include "ui/forms/fields/PelmarTextBox.hpp"

namespace Pelmar::Components {
namespace {

/// The keyboard is taken to cover the lower half of the screen.
constexpr float kKeyboardTopWorldY = 0;
constexpr std::string_view kLiftTweenId = "ScrollKeyboardOn";
constexpr std::string_view kLowerTweenId = "ScrollKeyboardOff";

}  // namespace

void KeyboardScrolling::AddInputField(PelmarTextBox& input) {
    input.Input().Selected.Subscribe(*this, [this, &input](const std::string&) { ScrollKeyboardOn(input); });
    input.Input().EditEnded.Subscribe(*this, [this, &input](const std::string&) { ScrollKeyboardOff(input); });
}

void KeyboardScrolling::ScrollKeyboardOn(PelmarTextBox& input) {
    lastOpener_ = &input;
    const Engine::LayoutRect& box = input.GetLayoutRect();
    // Taking off the container's own y gives the bottom as it would be without a lift. A top at
    // 53, a height of 53 and a lift of 153 give -153, so the target is 153 again and lifts do not
    // add up.
    const float bottomAtRest = box.Position().y - box.Height() - GetTransform().Position().y;
    if (bottomAtRest >= kKeyboardTopWorldY) return;
    Tweens::Kill(kLowerTweenId);
    MoveTo(kKeyboardTopWorldY - bottomAtRest, input, kLiftTweenId);
}

void KeyboardScrolling::ScrollKeyboardOff(PelmarTextBox& input) {
    // When another box has been selected in the meantime, the late end of this one must not lower
    // the container under it.
    if (lastOpener_ == &input) MoveTo(0, input, kLowerTweenId);
}

void KeyboardScrolling::MoveTo(float y, PelmarTextBox& input, std::string_view tweenId) {
    Tweens::NewSequence(input.Owner())
        .Append(Tweens::LocalMoveY(GetTransform(), y, speed).SetEase(Ease::InOutSine))
        .SetId(tweenId);
}

}  // namespace Pelmar::Components
