/*
 * Keeps the last deep link and its segments, and tells subscribers about links that arrive later.
 * OnCreate registers the one instance, subscribes to the system's links and then takes over the
 * launch address. That address raises no event, so whoever wants it reads PayLoad.
 */
#include "core/social/DeepLinkManager.hpp"

#include "engine/data/Strings.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/DeepLinks.hpp"

namespace Pelmar::Social {
namespace {

struct RegisteredDeepLinkManager {
    Handle<DeepLinkManager> instance;
};

}  // namespace

DeepLinkManager* DeepLinkManager::Instance() {
    DeepLinkManager* instance = Engine::Runtime::Get<RegisteredDeepLinkManager>().instance.Get();
    Log::Assert(instance != nullptr,
                "DeepLinkManager have not been created, it should be put on the scene to be initialized at the start "
                "of the application");
    return instance;
}

DeepLinkManager::Segments DeepLinkManager::PayLoadFromUrl(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    const std::size_t schemeEnd = url.find(kSchemeEnd);
    if (schemeEnd == std::string_view::npos) return {std::string(kDefaultUrl)};
    return Engine::Strings::Split(url.substr(schemeEnd + kSchemeEnd.size()), "/");
}

void DeepLinkManager::OnCreate() {
    Handle<DeepLinkManager>& instance = Engine::Runtime::Get<RegisteredDeepLinkManager>().instance;
    if (instance) {
        Log::Warning(
            "DeepLinkManager should not be created two times, use DeepLinkManager.Instance to properly get it");
        // The duplicate leaves before it subscribes, so the first instance stays registered and a
        // link is not handled twice.
        DestroyComponent();
        return;
    }
    instance = this;

    auto& links = Engine::Runtime::Get<Engine::DeepLinks>();
    links.Activated.Subscribe(*this, [this](const std::string& url) { OnDeepLinkActivated(url); });
    url_ = links.launchAddress;
    // Without a launch address the payload stays unset, which differs from a payload of one empty
    // segment.
    if (!url_.empty()) payLoad_ = PayLoadFromUrl(url_);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    Log::Message("DeepLinkEvent Received : {}", url);
    // A subscriber may clear the stored payload while later ones have yet to read theirs.
    const Segments segments = PayLoadFromUrl(url);
    // Stored before the event is raised, so a subscriber that reads Url or PayLoad finds the new
    // address.
    url_ = url;
    payLoad_ = segments;
    OnDeepLinkEvent.Raise(segments);
}

}  // namespace Pelmar::Social
