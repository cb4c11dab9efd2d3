/*
 * Describes other apps by their identifiers and opens them through a deep link. The named
 * factories build a new value on each call, through one of two constructors: two arguments give an
 * app without a deep link, five give one with a deep link and store redirection. OpenDeepLink
 * works from the stored link alone, so an app built without one only gets a log entry.
 */
#include "core/social/ThirdPartyApp.hpp"

#include <string>
#include <utility>

#include "core/social/LinkCheck.hpp"
#include "engine/data/Strings.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/services/Sharing.hpp"

namespace Pelmar::Social {

ThirdPartyApp::ThirdPartyApp(std::string iOSId, std::string androidId, std::optional<std::string> deepLink)
    : iOSBundleID(std::move(iOSId)), androidBundleID(std::move(androidId)), deepLinkUrl(std::move(deepLink)) {}

ThirdPartyApp::ThirdPartyApp(std::string iOSId, std::string androidId, std::string deepLink, std::string iOSRedirection,
                             std::string androidRedirection)
    : ThirdPartyApp(std::move(iOSId), std::move(androidId), std::move(deepLink)) {
    // The other constructor leaves this false and both redirection addresses at the web site.
    enableStoreRedirection = true;
    iOSUrlRedirection = std::move(iOSRedirection);
    androidUrlRedirection = std::move(androidRedirection);
}

ThirdPartyApp ThirdPartyApp::Facebook() {
    return {"facebook-stories://share", "com.facebook.katana"};
}

ThirdPartyApp ThirdPartyApp::Instagram() {
    return {"instagram-stories://share", "com.instagram.android"};
}

ThirdPartyApp ThirdPartyApp::TikTok() {
    return {"", "com.zhiliaoapp.musically"};
}

ThirdPartyApp ThirdPartyApp::WhatsApp() {
    return {"", "com.whatsapp"};
}

ThirdPartyApp ThirdPartyApp::Vorlin() {
    return {"com.pelmar.vorlin", "com.pelmar.vorlin.test", std::string(LinkCheck::kScheme),
            PelmarMarketingURL::kVorlinIOSStore, PelmarMarketingURL::kVorlinIOSStore};
}

ThirdPartyApp ThirdPartyApp::VorlinKalder() {
    return {"com.pelmar.vorlinkalder.test", "com.pelmar.vorlinkalder.test", "vorlinkalder://",
            PelmarMarketingURL::kVorlinIOSStore, PelmarMarketingURL::kVorlinIOSStore};
}

void ThirdPartyApp::OpenDeepLink(const std::vector<std::string>& parameters) const {
    if (!deepLinkUrl) return Log::Error("No deepLink url set for app '{}'", androidBundleID);
    const std::string address = *deepLinkUrl + Engine::Strings::Join(parameters, "/");
    Log::Message("Opening url : {}", address);
    Engine::Service<Engine::IAddressOpener>().OpenUrl(address);
}

}  // namespace Pelmar::Social
