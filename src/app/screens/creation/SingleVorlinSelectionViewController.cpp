/*
 * Carries out the choices made on the card of a single creation. The view calls back through the
 * delegate methods, most of which open the game in a mode that fits the choice. Restarting and
 * deleting ask first, and the change itself is made in OnConfirmed(). The controller and its view
 * share creation_, so RefreshCards() only has to set it again.
 */
#include "app/screens/creation/SingleVorlinSelectionViewController.hpp"

#include "app/data/config/Facade.hpp"
#include "app/data/messages/CreationDidChangeMessage.hpp"
#include "app/data/records/Creation.hpp"
#include "app/screens/cells/VorlinViewCellAnimated.hpp"
#include "app/screens/creation/SingleVorlinSelectionView.hpp"
#include "app/screens/popups/ConfirmationPopupViewController.hpp"
#include "app/screens/selection/BottomButtonCreationView.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/messaging/MessageBus.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {

SingleVorlinSelectionViewController::SingleVorlinSelectionViewController(CreationPtr creation)
    : creation_(std::move(creation)) {}

void SingleVorlinSelectionViewController::ViewDidLoad() {
    MainView().SetBackgroundActive(false);
    view_ = &UI::UIFactory::Create<SingleVorlinSelectionView>();
    // Set before the view is added, so that the card's buttons have a delegate by the time they
    // can be pressed.
    view_->selectionDelegate = this;
    view_->SetDatas(creation_);
    AddSubView(*view_);
    AddButtonCreationView();
}

void SingleVorlinSelectionViewController::SetLayout() {
    // The size must be computed first, since the next line hands it to the view, which then lays
    // out the card itself.
    ComputeItemSize();
    view_->SetItemSize(itemSize_);
    buttonCreationView_->SetLayout();
}

void SingleVorlinSelectionViewController::ResumeByNumbers(const CreationPtr& creation) {
    DeviceUtility::PlayHapticFeedback();
    LaunchByNumbers(creation);
}

// Kept apart from ResumeByNumbers() so that OnConfirmed() can open the game without a second
// haptic tick.
void SingleVorlinSelectionViewController::LaunchByNumbers(const CreationPtr& creation) {
    PresentGame(creation, GameMode::ByNumbers, Focus());
}

void SingleVorlinSelectionViewController::ResumeFreeVorlin(const CreationPtr& creation) {
    DeviceUtility::PlayHapticFeedback();
    PresentGame(creation, GameMode::Free, Focus());
}

void SingleVorlinSelectionViewController::ShareByNumbers(const CreationPtr& creation) {
    DeviceUtility::PlayHapticFeedback();
    PresentGame(creation, GameMode::Visualize, Focus());
}

void SingleVorlinSelectionViewController::StartFreeVorlin() {
    DeviceUtility::PlayHapticFeedback();
    // The new record is made from the same vorlin; creation_ itself is left as it is.
    PresentGame(Creation::CreateNewFreeCreation(creation_->vorlin), GameMode::Free, Focus());
}

void SingleVorlinSelectionViewController::RestartByNumbers(const CreationPtr& creation) {
    DeviceUtility::PlayHapticFeedback();
    AskToRestart(*creation);
}

// The argument can be ignored because the view passes back the creation it got from this
// controller.
void SingleVorlinSelectionViewController::DeleteCreation(const CreationPtr& /*creation*/) {
    DeviceUtility::PlayHapticFeedback();
    const auto& config = Facade::MainConfig();
    const Color pink = config.vorlinPinkColor;
    Present(Create<ConfirmationPopupViewController>(this, config.deleteConfirmationData, pink, pink, pink), true);
}

// One callback serves both questions. The type tells them apart, because the card offers delete
// only for a free creation and restart only for one by numbers.
void SingleVorlinSelectionViewController::OnConfirmed() {
    if (creation_->type == CreationStatus::STATIC) {
        creation_->Delete();
        MessageBus::Send(CreationDidChangeMessage(creation_));
        Dismiss(false);
    } else {
        // The reset comes before the launch, so the game opens on the restarted creation.
        creation_->Restart();
        LaunchByNumbers(creation_);
    }
}

UI::UIView& SingleVorlinSelectionViewController::ContentView() const {
    return *view_;
}

std::optional<PictureOnScreen> SingleVorlinSelectionViewController::Focus() const {
    return view_->Card().Picture();
}

void SingleVorlinSelectionViewController::FillAnimatedCell(VorlinViewCellAnimated& cell,
                                                           std::shared_ptr<Engine::Texture> texture) const {
    cell.SetCreation(creation_->id, std::move(texture));
}

// Setting the same record again makes the view work out its section anew, so a creation finished
// in the game changes from continue to share.
void SingleVorlinSelectionViewController::RefreshCards() {
    view_->SetDatas(creation_);
}

}  // namespace Pelmar::Vorlin
