#pragma once

namespace Pelmar::UI {
class UIViewController;
}

namespace Pelmar::Vorlin {

/// A screen that waits for the answer of a popup or a game that it has presented, and then dismisses it. The answering
/// screen keeps it in a `Handle<IValidationAwaiter> validationAwaiter`.
class IValidationAwaiter {
public:
    virtual void OnAnswer(UI::UIViewController& answeringController, bool isValidated) = 0;

protected:
    ~IValidationAwaiter() = default;
};

}  // namespace Pelmar::Vorlin
