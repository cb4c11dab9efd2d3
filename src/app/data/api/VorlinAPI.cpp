/*
 * Builds addresses on the web API and posts the contact form to it. A sending first checks that
 * the build has an endpoint, then collects the form and hands it to the network layer. Both
 * outcomes go through the same wrapper, which logs and then tells the caller.
 */
#include "app/data/api/VorlinAPI.hpp"

#include "app/data/api/ContactForm.hpp"
#include "app/data/config/BuildConfig.hpp"
#include "app/data/config/Constants.hpp"
#include "core/network/PelmarNetwork.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/TypeName.hpp"

namespace Pelmar::Vorlin::VorlinAPI {

// Joins the parts without a separator, so the slash between them must come from the configured
// endpoint or from `endpoint`.
std::string Url(std::string_view endpoint) {
    return BuildConfig::Instance().BaseAPIURL("default") + std::string(endpoint);
}

bool IsAvailable() {
    return !BuildConfig::Instance().data.ApiEndpoint.empty();
}

void SendContactForm(std::string email, std::string description, Network::ReqCallback callback) {
    const Network::ReqCallback answer = [tell = std::move(callback)](const Network::ServerResponse& response) {
        // Logs only the name of the response's type, so nothing of the answer's content reaches
        // the log.
        Log::Message("form send, response is {}", Engine::NameOf<Network::ServerResponse>().fullName);
        if (tell) tell(response);
    };
    if (!IsAvailable()) {
        // Runs the callback before `SendContactForm` returns, so a caller must be ready for its
        // answer by the time it calls.
        answer({.Error = Network::PelmarNetworkError::UnknownError});
        return;
    }
    const ContactForm form(std::move(email), std::move(description));
    Network::PelmarNetwork::Post(Url(Constants::kContactPath), form.ToJson(), answer);
}

}  // namespace Pelmar::Vorlin::VorlinAPI
