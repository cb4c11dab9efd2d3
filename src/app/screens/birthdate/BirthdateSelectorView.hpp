/*
 * Declares the picker's view, which reads the wheels when the button is pressed and leaves both
 * the search for a gem and its presentation to a delegate.
 */
#pragma once

#include <functional>

#include "app/screens/birthdate/IBirthdayGemDelegate.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
}

namespace Pelmar::UI {
class BetterButton;
}

namespace Pelmar::Vorlin {

class DayContainer;
class MonthContainer;

/// The two wheels, set to today, and the button whose circle fills before the birthstone is shown.
class BirthdateSelectorView final : public UI::UIView {
public:
    static BirthdateSelectorView& Build();

    // Has to be set before the button can be pressed, since OnValidate calls it without a test.
    Handle<IBirthdayGemDelegate> birthdayGemDelegate;

    void Init() override;
    // Nothing to do, because Build places the parts at fixed sizes and offsets from the centre.
    void SetLayout() override {}

    DayContainer& DayWheel() const { return *dayContainer_; }
    MonthContainer& MonthWheel() const { return *monthContainer_; }
    UI::BetterButton& ValidateButton() const { return *validateButton_; }

    void AnimateOpening(float duration, std::function<void()> callback);
    /// Also stops the circle.
    void AnimateClosing(float duration, std::function<void()> callback);

private:
    void OnValidate();
    void StartProgressiveFill();

    DayContainer* dayContainer_ = nullptr;
    MonthContainer* monthContainer_ = nullptr;
    UI::BetterButton* validateButton_ = nullptr;
    // In seconds, and so also the wait between a successful press and the gem.
    float fillingDuration_ = 2;
    Engine::Image* fillingCircleImage_ = nullptr;
    // While true, OnValidate ignores presses.
    bool progressiveFillInProgress_ = false;
};

}  // namespace Pelmar::Vorlin
