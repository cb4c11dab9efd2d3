#pragma once

#include "app/data/messages/IUIValidationDelegate.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Vorlin {

class CollectedGemRecapPopupView;

/// Says how many gems the last pictures have won. Its button, the only way out, sends them flying to the collection's
/// tab; so present it from a screen of the tab bar.
class CollectedGemRecapPopupViewController final : public UI::UIViewController,
                                                   public IUIValidationDelegate,
                                                   public UI::TransitioningDelegate {
public:
    /// The count is above 0.
    explicit CollectedGemRecapPopupViewController(int collectedGemCount);

    void Cancel() override { DismissActivatingNotification(); }
    void Validate() override { DismissActivatingNotification(); }
    UI::PresentationControllerPtr PresentationController(UIViewController& presented,
                                                         UIViewController& presenting) override;

private:
    void ViewDidLoad() override;
    void DismissActivatingNotification();
    void PopupHideAnimation(Callback callback);

    Handle<CollectedGemRecapPopupView> view_;
    int collectedGemCount_;
};

}  // namespace Pelmar::Vorlin
