/*
 * Runs the zoom and fade with which a selection popup opens and closes, and the steps its
 * subclasses share: sizing the cards, asking before a restart and presenting the game. The
 * constructor installs the two animations. Each asks the subclass for the picture's place in the
 * cell and on the card, then either flies a copy between them or merely fades. Messages about
 * changed creations only set a flag, which the next appearance turns into a refresh. A subclass
 * has to add the bottom button before it computes sizes or plays an animation, since both reach
 * into that view.
 */
#include "app/screens/selection/VorlinSelectionViewController.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/data/components/RectExtensions.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/messages/CreationDidChangeMessage.hpp"
#include "app/data/records/Creation.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/cells/VorlinViewCellAnimated.hpp"
#include "app/screens/popups/ConfirmationPopupViewController.hpp"
#include "app/screens/selection/BottomButtonCreationView.hpp"
#include "app/screens/selection/SelectionCard.hpp"
#include "app/screens/selection/VorlinSelectionConfig.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/presentation/BlurPresentationController.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {

VorlinSelectionViewController::VorlinSelectionViewController() {
    // The controller is its own transitioning delegate, so PresentationController below supplies
    // the blurred backdrop.
    transitioningDelegate = this;
    showAnimation_ = [this](Callback callback) { FadeInShowAnimation(std::move(callback)); };
    hideAnimation_ = [this](Callback callback) { FadeOutHideAnimation(std::move(callback)); };
}

UI::PresentationControllerPtr VorlinSelectionViewController::PresentationController(UIViewController& presented,
                                                                                    UIViewController& presenting) {
    return std::make_unique<UI::BlurPresentationController>(presented, presenting);
}

void VorlinSelectionViewController::ViewWillAppear() {
    // Reading the flag also clears it, so several changes made while the popup was covered cost
    // one refresh.
    if (std::exchange(creationDidChange_, false)) RefreshCards();
    // The first appearance passes this line and subscribes; later ones return here. The handler
    // leaves the cards alone, because the refresh waits for ViewWillAppear.
    if (std::exchange(isInitialized_, true)) return;
    MessageBus::Subscribe<CreationDidChangeMessage>(*this, [this](const auto&) { creationDidChange_ = true; });
}

void VorlinSelectionViewController::ViewDidDisappear() {
    MessageBus::UnSubscribe<CreationDidChangeMessage>(*this);
}

void VorlinSelectionViewController::UIViewController_OnOrientationDidChange() {
    // The flag is set even if the view is not loaded yet, and nothing here clears it. Once the
    // screen has turned, the popup closes with a plain fade, also when the screen has been turned
    // back.
    sourceHasMoved_ = true;
    if (IsViewLoaded()) SetLayout();
}

void VorlinSelectionViewController::AddButtonCreationView() {
    buttonCreationView_ = &UI::UIFactory::Create<BottomButtonCreationView>();
    buttonCreationView_->OnCreationButtonClick = [this] { StartFreeVorlin(); };
    AddSubView(*buttonCreationView_);
}

// Needs the main view for the screen's size and the bottom button for its limit. On a phone of 390
// by 844 the smaller side gives 390 * 0.79 = 308.1, so the card is 308 wide; the height follows
// from that rounded width.
void VorlinSelectionViewController::ComputeItemSize() {
    const Vec2 screen = MainView().GetLayoutRect().Size();
    const float width = std::floor(std::min(screen.x, screen.y) * Facade::VorlinSelectionConfig().ItemRelativeWidth());
    itemSize_ = {width, SelectionCard::ComputeItemHeight(width)};
    buttonCreationView_->SetMaxButtonWidth(width);
}

// Passing `this` makes the controller the one that receives the reply, in OnAnswer. The
// confirmation takes its colours from the creation's own model.
void VorlinSelectionViewController::AskToRestart(const Creation& creation) {
    const SelectionCard::Colors& colors = creation.GetColorModel()->GetColors();
    Present(Create<ConfirmationPopupViewController>(this, Facade::MainConfig().restartConfirmationData, colors.Text,
                                                    colors.TopOblong, colors.BottomOblong),
            true);
}

void VorlinSelectionViewController::OnAnswer(UIViewController& /*answeringController*/, bool isValidated) {
    // The work waits in the callback of the dismissal, so whatever OnConfirmed presents does not
    // compete with a popup that is still closing. A no closes the popup and does nothing more.
    Dismiss(true, Guard(*this, [this, isValidated] {
                if (isValidated) OnConfirmed();
            }));
}

void VorlinSelectionViewController::PresentGame(const CreationPtr& creation, GameMode mode,
                                                const std::optional<PictureOnScreen>& from) {
    Present(from ? Create<GameViewController>(creation, mode, from->rect, from->texture)
                 : Create<GameViewController>(creation, mode),
            true);
}

void VorlinSelectionViewController::FadeInShowAnimation(Callback callback) {
    const float duration = ShowAnimationDuration();
    const std::optional<PictureOnScreen> focus = Focus();
    // The flight needs a picture on the card as its target. Its copy carries the source's texture,
    // as that is the picture the player has just tapped.
    if (focus) {
        const PictureOnScreen source = Source();
        // The delay holds the popup's views back for the first half: of 0.3 seconds, the copy
        // flies for all, and the views fade in from 0.15 to 0.3.
        AnimatePresentation(duration, duration / 2, {0, source.rect}, {1, focus->rect}, source.texture,
                            std::move(callback));
    } else {
        FadeViews(duration, 0, 1).OnComplete(std::move(callback));
    }
}

void VorlinSelectionViewController::FadeOutHideAnimation(Callback callback) {
    const float duration = HideAnimationDuration();
    const std::optional<PictureOnScreen> focus = Focus();
    // After a turn of the screen the source's rectangle can't be trusted as a landing place, so
    // the picture doesn't fly back.
    if (focus && !sourceHasMoved_) {
        // Without a delay the views are gone halfway, after 0.125 of 0.25 seconds, while the copy
        // flies on to the cell.
        AnimatePresentation(duration, 0, {1, focus->rect}, {0, Source().rect}, focus->texture, std::move(callback));
    } else {
        FadeViews(duration, 1, 0).OnComplete(std::move(callback));
    }
}

void VorlinSelectionViewController::AnimatePresentation(float duration, float delay, const ZoomEnd& from,
                                                        const ZoomEnd& to, std::shared_ptr<Engine::Texture> texture,
                                                        Callback callback) {
    VorlinViewCellAnimated& copy = CreateAnimatedCellForTransition(from.rect, std::move(texture));
    // The copy's components run opposite to the popup's views. On showing, the views go from 0 to
    // 1 and the components from 1 to 0; on hiding, the reverse.
    copy.SetComponentsAlpha(1 - from.alpha);
    Tweens::NewSequence(copy)
        .Insert(0, copy.Animate(duration, 1 - to.alpha, to.rect))
        .Insert(delay, FadeViews(duration / 2, from.alpha, to.alpha))
        .SetEase(Ease::OutSine)
        .OnComplete([&copy, finish = std::move(callback)] {
            // The copy goes before the callback runs, so it is no longer in use when the
            // transition is reported as finished.
            copy.Owner().Destroy();
            finish();
        });
}

VorlinViewCellAnimated& VorlinSelectionViewController::CreateAnimatedCellForTransition(
    const Rect& rect, std::shared_ptr<Engine::Texture> texture) {
    auto& copy = UI::UIFactory::Create<VorlinViewCellAnimated>();
    FillAnimatedCell(copy, std::move(texture));
    copy.GetTransform().SetParent(&MainView().GetTransform());
    copy.SetSorting("VFX", 0);
    RectExtensions::SetRect(copy.GetLayoutRect(), rect);
    return copy;
}

Sequence VorlinSelectionViewController::FadeViews(float duration, float from, float to) {
    const Sequence fade = Tweens::NewSequence(*this);
    for (Engine::CanvasGroup* group : {ContentView().GetCanvasGroup(), buttonCreationView_->GetCanvasGroup()}) {
        // The starting alpha is set at once and not when the tween begins. With a delayed fade,
        // the views would otherwise stay visible until their turn came.
        group->SetAlpha(from);
        fade.Insert(0, Tweens::Fade(*group, to, duration));
    }
    return fade;
}

}  // namespace Pelmar::Vorlin
