/*
 * Takes a birth date from the lookup of its gem to the popup that shows it. The selector view,
 * created in ViewDidLoad, calls back twice: first to find the gem, then, when its ring is full, to
 * present it. The popup answers through OnAnswer, which passes a positive answer on to the
 * awaiter. The gem found is kept in birthdateGemInfos_ between these steps.
 */
#include "app/screens/birthdate/BirthdateSelectorViewController.hpp"

#include <algorithm>

#include "app/data/database/VorlinDB.hpp"
#include "app/game/gemcard/GemPopupViewController.hpp"
#include "app/screens/birthdate/BirthdateSelectorView.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "ui/presentation/BlurPresentationController.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {

BirthdateSelectorViewController::BirthdateSelectorViewController() {
    showAnimation_ = [this](Callback callback) { ShowFromBottomAnimation(std::move(callback)); };
    hideAnimation_ = [this](Callback callback) { HideFromBottomAnimation(std::move(callback)); };
    // The controller is its own transitioning delegate, so its PresentationController supplies the
    // blur.
    transitioningDelegate = this;
}

UI::PresentationControllerPtr BirthdateSelectorViewController::PresentationController(UIViewController& presented,
                                                                                      UIViewController& presenting) {
    return std::make_unique<UI::BlurPresentationController>(presented, presenting);
}

void BirthdateSelectorViewController::ViewDidLoad() {
    MainView().SetBackgroundActive(false);
    birthdateSelectorView_ = &UI::UIFactory::Create<BirthdateSelectorView>();
    // Set before the view is added, so that a press finds its delegate.
    birthdateSelectorView_->birthdayGemDelegate = this;
    AddSubView(*birthdateSelectorView_);
}

void BirthdateSelectorViewController::ShowFromBottomAnimation(Callback callback) {
    Engine::CanvasGroup& group = *MainView().GetCanvasGroup();
    group.SetAlpha(0);
    Tweens::Fade(group, 1, ShowAnimationDuration());
    // Fade and slide last equally long, but only the slide gets the callback, so it is called for
    // one of them and not for both.
    birthdateSelectorView_->AnimateOpening(ShowAnimationDuration(), std::move(callback));
}

void BirthdateSelectorViewController::HideFromBottomAnimation(Callback callback) {
    Tweens::Fade(*MainView().GetCanvasGroup(), 0, HideAnimationDuration());
    birthdateSelectorView_->AnimateClosing(HideAnimationDuration(), std::move(callback));
}

bool BirthdateSelectorViewController::TryComputeBirthdateGemInfosFromDate(int day, int month) {
    const std::vector<const Gems::GemInfos*> gems = Gems::PackExtensions::Gems(Gems::PACK::vorlin);
    // The year of the birthday plays no part. If several gems share a day, the first in the pack
    // is taken.
    const auto found = std::ranges::find_if(
        gems, [&](const Gems::GemInfos* gem) { return gem->birthday.Month() == month && gem->birthday.Day() == day; });
    // A miss clears the gem of an earlier lookup. A choice like 31/2, which no gem can have, ends
    // here with null and returns false.
    birthdateGemInfos_ = found != gems.end() ? *found : nullptr;
    if (!birthdateGemInfos_) Log::Message("*** Error : no gem correponding to {}/{} ***", day, month);
    return birthdateGemInfos_ != nullptr;
}

void BirthdateSelectorViewController::PresentBirthdateGem() {
    // Needs a successful lookup before it, as the pointer is null otherwise.
    const std::string& gemId = birthdateGemInfos_->key;
    auto& popup =
        Create<GemPopupViewController>(GemPopupType::Birthday, gemId, VorlinDB::IsUnlockedAsset(gemId), false);
    // Set before the popup is presented, so that its answer reaches OnAnswer.
    popup.validationAwaiter = this;
    Present(popup, true);
}

void BirthdateSelectorViewController::OnAnswer(UIViewController& answeringController, bool isValidated) {
    // After a refusal the picker stays as it is, ready for another date.
    if (!isValidated) return;
    // The answer is passed on only when the popup has been dismissed. The awaiter receives this
    // controller, not the popup, and can read the gem from BirthdateGemInfos.
    answeringController.Dismiss(true, Guard(*this, [this] {
                                    if (validationAwaiter) {
                                        validationAwaiter->OnAnswer(*this, true);
                                    } else {
                                        Dismiss(true);
                                    }
                                }));
}

}  // namespace Pelmar::Vorlin
