#pragma once

#include "app/data/messages/IValidationAwaiter.hpp"
#include "app/screens/birthdate/IBirthdayGemDelegate.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Gems {
class GemInfos;
}

namespace Pelmar::Vorlin {

class BirthdateSelectorView;

/// Lets the player pick a day and a month, and shows that day's gem.
class BirthdateSelectorViewController final : public UI::UIViewController,
                                              public UI::TransitioningDelegate,
                                              public IValidationAwaiter,
                                              public IBirthdayGemDelegate {
public:
    BirthdateSelectorViewController();

    /// Is answered when the player chooses to play with the gem. Without one, the picker dismisses itself.
    Handle<IValidationAwaiter> validationAwaiter;

    /// None until a date with a gem has been validated.
    const Gems::GemInfos* BirthdateGemInfos() const { return birthdateGemInfos_; }

    UI::PresentationControllerPtr PresentationController(UIViewController& presented,
                                                         UIViewController& presenting) override;
    void OnAnswer(UIViewController& answeringController, bool isValidated) override;
    bool TryComputeBirthdateGemInfosFromDate(int day, int month) override;
    void PresentBirthdateGem() override;

private:
    void ViewDidLoad() override;
    void ShowFromBottomAnimation(Callback callback);
    void HideFromBottomAnimation(Callback callback);

    Handle<BirthdateSelectorView> birthdateSelectorView_;
    const Gems::GemInfos* birthdateGemInfos_ = nullptr;
};

}  // namespace Pelmar::Vorlin
