#pragma once

#include <vector>

#include "app/data/messages/IValidationAwaiter.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Testing {

/// A screen that presents a popup and notes its answers; it dismisses the popup only when told to.
class AwaitingScreen final : public UI::UIViewController, public Vorlin::IValidationAwaiter {
public:
    void OnAnswer(UI::UIViewController& answeringController, bool isValidated) override {
        answers.push_back(isValidated);
        if (dismissOnAnswer) answeringController.Dismiss(true);
    }

    std::vector<bool> answers;
    bool dismissOnAnswer = true;
};

}  // namespace Pelmar::Testing
