#pragma once

#include <string>

#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Network {
struct ServerResponse;
}

namespace Pelmar::Vorlin {

class ContactView;

/// The screen on which the player writes to the team. It closes once the message has arrived; after a failure it
/// stays, with the text, for another try.
class ContactViewController final : public UI::UIViewController, public UI::TransitioningDelegate {
public:
    ContactViewController();

    void Close();
    /// Does nothing while another message is under way.
    void SendForm(const std::string& email, const std::string& description);

    UI::PresentationControllerPtr PresentationController(UIViewController& presented,
                                                         UIViewController& presenting) override;

private:
    void ViewDidLoad() override;
    void OnResponse(const Network::ServerResponse& response);

    Handle<ContactView> contactView_;
    bool isSending_ = false;
};

}  // namespace Pelmar::Vorlin
