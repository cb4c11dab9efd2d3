/*
 * Runs the contact screen: it slides the form in and out, sends what the user wrote and reacts to
 * the answer. The view raises the close and send events, which ViewDidLoad() ties to Close() and
 * SendForm(). The answer reaches OnResponse(), which either dismisses the screen or unlocks the
 * form with an error. isSending_ spans the time between the two and lets one request run at a
 * time.
 */
#include "app/screens/contact/ContactViewController.hpp"

#include <string_view>

#include "app/data/api/VorlinAPI.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/screens/contact/ContactView.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/runtime/Log.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/presentation/BlurPresentationController.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr std::string_view kUnavailableKey = "contact.unavailable";

}  // namespace

ContactViewController::ContactViewController() {
    using enum UI::UIAnimationPosition;
    const bool isTablet = DeviceUtility::IsTablet();
    const auto outside = isTablet ? OffscreenBottom : OffscreenRight;
    // The view does not exist yet when the constructor runs, so the lambdas capture this and read
    // contactView_ only when the animation starts. Tablets slide the sheet from the bottom with an
    // overshoot, other devices from the right.
    showAnimation_ = [=, this](Callback callback) {
        UI::UIAnimationExtension::AnimateAnchor(contactView_->PopupContainer(), outside, Middle,
                                                ShowAnimationDuration(), isTablet ? Ease::OutBack : Ease::OutSine,
                                                std::move(callback));
    };
    hideAnimation_ = [=, this](Callback callback) {
        UI::UIAnimationExtension::AnimateAnchorTo(contactView_->PopupContainer(), outside, HideAnimationDuration(),
                                                  isTablet ? Ease::InBack : Ease::OutSine, std::move(callback));
    };
    transitioningDelegate = this;
}

UI::PresentationControllerPtr ContactViewController::PresentationController(UIViewController& presented,
                                                                            UIViewController& presenting) {
    return std::make_unique<UI::BlurPresentationController>(presented, presenting);
}

void ContactViewController::ViewDidLoad() {
    MainView().SetBackgroundActive(false);
    contactView_ = &UI::UIFactory::Create<ContactView>();
    AddSubView(*contactView_);
    contactView_->OnCloseButtonClicked.Subscribe(*this, [this] { Close(); });
    contactView_->OnSendButtonClicked.Subscribe(
        *this, [this](const std::string& email, const std::string& description) { SendForm(email, description); });
}

// This does not look at isSending_, so the screen can be closed while a request is still under
// way.
void ContactViewController::Close() {
    AudioManagerExtensions::Play(AudioEventID::TickOn);
    Dismiss(true);
}

void ContactViewController::SendForm(const std::string& email, const std::string& description) {
    if (isSending_) return;
    AudioManagerExtensions::Play(AudioEventID::TickOn);
    // No try would ever succeed, so the player is not asked for another.
    if (!VorlinAPI::IsAvailable()) return contactView_->ShowFailure(kUnavailableKey);
    // The flag is set before the call because the answer may come at once. Set afterwards, it
    // would overwrite the reset in OnResponse() and block every later try.
    isSending_ = true;
    Log::Message("FORM SENT");
    contactView_->ShowSending();
    VorlinAPI::SendContactForm(email, description,
                               Guard(*this, [this](const auto& response) { OnResponse(response); }));
}

void ContactViewController::OnResponse(const Network::ServerResponse& response) {
    // After a success isSending_ stays true, so nothing more can be sent while the screen is
    // leaving.
    if (!response.Error) return Dismiss(true);
    isSending_ = false;
    contactView_->ShowFailure(Network::PelmarNetworkErrorExtensions::LocalisationKey(*response.Error));
}

}  // namespace Pelmar::Vorlin
