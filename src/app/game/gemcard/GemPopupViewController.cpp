/*
 * Presents one gem as a popup and carries the player's answer back to the awaiter. `ViewDidLoad`
 * looks the gem up and fills the view and its card, and `ViewWillAppear` starts the sparkles. From
 * there the popup ends in one of two ways: the main button leads to `Validate`, while `Cancel` and
 * a swipe dismiss it without an answer. The type also fixes the side from which it slides in, to
 * which it leaves, and towards which a swipe closes it.
 */
#include "app/game/gemcard/GemPopupViewController.hpp"

#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/game/gemcard/GemCardView.hpp"
#include "app/game/gemcard/GemPopupView.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "ui/presentation/BlurPresentationController.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {

GemPopupViewController::GemPopupViewController(GemPopupType type, std::string gemId, bool isGemVisible,
                                               bool displayOverGameView)
    : type_(type), gemId_(std::move(gemId)), isGemVisible_(isGemVisible) {
    // Chooses the sorting layer, so that a card opened during play can be put on the "UI" layer.
    SetSortingLayerName(displayOverGameView ? "UI" : "Default");
    showAnimation_ = [this](Callback callback) { PopupShowAnimation(std::move(callback)); };
    hideAnimation_ = [this](Callback callback) { PopupHideAnimation(std::move(callback)); };
    // The controller is its own transitioning delegate, which is how `PresentationController`
    // below gets to supply the blurred backdrop.
    transitioningDelegate = this;
}

void GemPopupViewController::ViewDidLoad() {
    MainView().SetBackgroundActive(false);
    gemPopupView_ = &UI::UIFactory::Create<GemPopupView>();
    // The view hands a tap on its button to this delegate, which ends in `Validate`.
    gemPopupView_->validationDelegate = this;
    AddSubView(*gemPopupView_);

    const Gems::GemInfos& gemInfos = Gems::GemDB::GetGemInfos(gemId_);
    gemPopupView_->SetData(type_, gemInfos.colors);
    GemCardView& card = gemPopupView_->GetGemCardView();
    // `SetData` must run before `SetGem`, which takes the visibility from it. With the order
    // reversed, a visible gem would be shown as its emboss.
    card.SetData(type_, gemInfos, isGemVisible_);
    card.SetGem(gemId_);
    // The detector sits on the container, which holds the card and the button, and not on the
    // whole view.
    gemPopupView_->PopupContainer().Owner().AddComponent<UI::DirectionalSwipeDetector>().Listener = this;
}

void GemPopupViewController::ViewWillAppear() {
    // An empty slot gets no sparkles.
    if (isGemVisible_) gemPopupView_->GetGemCardView().PlayGemVFX();
}

UI::UIAnimationPosition GemPopupViewController::AnimationOffsetPosition() const {
    return type_ == GemPopupType::Daily ? UI::UIAnimationPosition::OffscreenBottom
                                        : UI::UIAnimationPosition::OffscreenTop;
}

void GemPopupViewController::Cancel() {
    Dismiss(true);
}

void GemPopupViewController::Validate() {
    // Without an awaiter the popup just closes, and the gem is not made the next to unlock.
    if (!validationAwaiter) return Dismiss(true);
    // The gem is set before the answer, so that an awaiter that acts at once already finds it.
    // Nothing is dismissed on this path, as closing is left to the awaiter.
    GameViewController::SetPrioritizedGemIDToUnlock(gemId_);
    validationAwaiter->OnAnswer(*this, true);
}

UI::PresentationControllerPtr GemPopupViewController::PresentationController(UIViewController& presented,
                                                                             UIViewController& presenting) {
    return std::make_unique<UI::BlurPresentationController>(presented, presenting);
}

void GemPopupViewController::OnSwipeDetected(UI::DirectionalSwipeDetector::Direction direction) {
    using enum UI::DirectionalSwipeDetector::Direction;
    // The swipe must go towards the side the popup came from: down for the daily card, up for the
    // others. Other directions are ignored.
    if (direction == (type_ == GemPopupType::Daily ? Bottom : Top)) Dismiss(true);
}

void GemPopupViewController::PopupShowAnimation(Callback callback) {
    // A card with an empty slot has a sound of its own.
    AudioManagerExtensions::Play(isGemVisible_ ? AudioEventID::GemCard : AudioEventID::GemCardEmpty);
    UI::UIAnimationExtension::AnimateAnchor(MainView().GetLayoutRect(), AnimationOffsetPosition(),
                                            UI::UIAnimationPosition::Middle, ShowAnimationDuration(), Ease::OutBack,
                                            std::move(callback));
}

void GemPopupViewController::PopupHideAnimation(Callback callback) {
    // Only the target is given here, unlike in the show animation, which names both ends. It is
    // the same off-screen side that the popup came from.
    UI::UIAnimationExtension::AnimateAnchorTo(MainView().GetLayoutRect(), AnimationOffsetPosition(),
                                              HideAnimationDuration(), Ease::InBack, std::move(callback));
}

}  // namespace Pelmar::Vorlin
