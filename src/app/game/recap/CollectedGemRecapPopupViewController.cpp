/*
 * Presents the recap popup over a blurred background and turns its button into the dismissal. The
 * gem flight is this screen's hide animation, so dismissing is what starts it, and the dismissal
 * completes when the last gem has landed.
 */
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"

#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/messages/CollectedGemCountMessage.hpp"
#include "app/game/recap/CollectedGemRecapPopupView.hpp"
#include "app/game/recap/IGemBadgeHolder.hpp"
#include "core/messaging/MessageBus.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/presentation/BlurPresentationController.hpp"
#include "ui/tabbar/TabBarViewController.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {

CollectedGemRecapPopupViewController::CollectedGemRecapPopupViewController(int collectedGemCount)
    : collectedGemCount_(collectedGemCount) {
    transitioningDelegate = this;
    hideAnimation_ = [this](Callback callback) { PopupHideAnimation(std::move(callback)); };
}

void CollectedGemRecapPopupViewController::ViewDidLoad() {
    MainView().SetBackgroundActive(false);
    view_ = &UI::UIFactory::Create<CollectedGemRecapPopupView>();
    view_->selectionDelegate = this;
    view_->SetGemCount(collectedGemCount_);
    AddSubView(*view_);
}

UI::PresentationControllerPtr CollectedGemRecapPopupViewController::PresentationController(
    UIViewController& presented, UIViewController& presenting) {
    return std::make_unique<UI::BlurPresentationController>(presented, presenting, false, false);
}

void CollectedGemRecapPopupViewController::DismissActivatingNotification() {
    // The target has to be set before `Dismiss`, whose hide animation flies towards it. Without a
    // tab bar, or with one that is no badge holder, the cast gives null and the view keeps its
    // previous target.
    if (const auto* tabBar = dynamic_cast<IGemBadgeHolder*>(GetTabBarViewController())) {
        view_->SetAnimationTarget(tabBar->GetBadgePosition(IGemBadgeHolder::kGemsTab));
    }
    Dismiss(true, [] {
        // Ends with the plain number of new ids, with nothing subtracted for gems in flight.
        MessageBus::Send(CollectedGemCountMessage(static_cast<int>(GemdexLevelManager::Instance().NewIds().size())));
    });
}

void CollectedGemRecapPopupViewController::PopupHideAnimation(Callback callback) {
    // Starts when the last gem has left, while some may still be flying. The dismissal's own
    // callback waits for the landings instead, so the view stays until then.
    const auto slideOut = [this] {
        UI::UIAnimationExtension::AnimateAnchorTo(view_->PopupContainer(), UI::UIAnimationPosition::OffscreenBottom,
                                                  HideAnimationDuration(), Ease::InSine)
            .OnComplete([this] { view_->PopupContainer().Owner().SetActive(false); });
    };
    view_->AnimateWithCollectedGem(slideOut, std::move(callback));
}

}  // namespace Pelmar::Vorlin
