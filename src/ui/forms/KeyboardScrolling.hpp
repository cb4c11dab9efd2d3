#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"

namespace Pelmar::Components {

class PelmarTextBox;

/// Sits on a form's container, which rests at a local y of 0. Lifts it while a text box that an on-screen keyboard
/// would cover is being edited.
class KeyboardScrolling : public Engine::Component {
public:
    /// The duration of a move, in seconds.
    float speed = 0.2f;

    void AddInputField(PelmarTextBox& input);
    void ScrollKeyboardOn(PelmarTextBox& input);
    /// Only for the box that last opened the keyboard.
    void ScrollKeyboardOff(PelmarTextBox& input);

private:
    void MoveTo(float y, PelmarTextBox& input, std::string_view tweenId);

    Handle<PelmarTextBox> lastOpener_;
};

}  // namespace Pelmar::Components
