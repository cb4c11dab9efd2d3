#pragma once

#include <memory>
#include <optional>

#include "app/data/messages/IValidationAwaiter.hpp"
#include "app/data/records/Records.hpp"
#include "app/game/screen/GameMode.hpp"
#include "app/screens/selection/PictureOnScreen.hpp"
#include "engine/tweens/Tween.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Vorlin {

class BottomButtonCreationView;
class VorlinViewCellAnimated;

/// What the two popups between a picture and the game share: the blurred backdrop, the button that starts a free
/// creation, and the zoom in which a copy of the picture flies between the tapped cell and the popup's card.
class VorlinSelectionViewController : public UI::UIViewController,
                                      public UI::TransitioningDelegate,
                                      public IValidationAwaiter {
public:
    float ShowAnimationDuration() const override { return 0.3f; }
    float HideAnimationDuration() const override { return 0.25f; }
    UI::PresentationControllerPtr PresentationController(UIViewController& presented,
                                                         UIViewController& presenting) override;
    /// Closes the confirmation popup, and only then acts on a yes.
    void OnAnswer(UIViewController& answeringController, bool isValidated) override;

    /// The bottom button's action.
    virtual void StartFreeVorlin() = 0;

protected:
    VorlinSelectionViewController();

    /// An override calls this first.
    void ViewWillAppear() override;
    void ViewDidDisappear() override;
    void UIViewController_OnOrientationDidChange() override;

    /// The card or the cards; the view has a canvas group.
    virtual UI::UIView& ContentView() const = 0;
    /// The cell from which the popup was opened.
    virtual PictureOnScreen Source() const = 0;
    /// The picture on the card. When there is none to fly to or from, the popup only fades.
    virtual std::optional<PictureOnScreen> Focus() const = 0;
    virtual void FillAnimatedCell(VorlinViewCellAnimated& cell, std::shared_ptr<Engine::Texture> texture) const = 0;
    /// A creation has changed while the popup was covered.
    virtual void RefreshCards() = 0;
    virtual void OnConfirmed() = 0;

    void AddButtonCreationView();
    /// Sizes the cards from the smaller side of the screen, and keeps the bottom button no wider.
    void ComputeItemSize();
    void AskToRestart(const Creation& creation);
    /// With `from`, the picture flies to the board.
    void PresentGame(const CreationPtr& creation, GameMode mode, const std::optional<PictureOnScreen>& from);

    Handle<BottomButtonCreationView> buttonCreationView_;
    Vec2 itemSize_{400, 400};

private:
    struct ZoomEnd {
        /// Of the popup's views.
        float alpha;
        Rect rect;
    };

    void FadeInShowAnimation(Callback callback);
    void FadeOutHideAnimation(Callback callback);
    void AnimatePresentation(float duration, float delay, const ZoomEnd& from, const ZoomEnd& to,
                             std::shared_ptr<Engine::Texture> texture, Callback callback);
    VorlinViewCellAnimated& CreateAnimatedCellForTransition(const Rect& rect, std::shared_ptr<Engine::Texture> texture);
    Sequence FadeViews(float duration, float from, float to);

    bool isInitialized_ = false;
    bool creationDidChange_ = false;
    /// The screen has turned since the popup opened, so the cell is no longer where it was.
    bool sourceHasMoved_ = false;
};

}  // namespace Pelmar::Vorlin
