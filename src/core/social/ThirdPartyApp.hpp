#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/social/PelmarMarketingURL.hpp"

namespace Pelmar::Social {

/// Another app, which may be opened through its deep link.
struct ThirdPartyApp {
    ThirdPartyApp(std::string iOSId, std::string androidId, std::optional<std::string> deepLink = std::nullopt);
    /// With redirection to a store page.
    ThirdPartyApp(std::string iOSId, std::string androidId, std::string deepLink, std::string iOSRedirection,
                  std::string androidRedirection);

    static ThirdPartyApp Facebook();
    static ThirdPartyApp Instagram();
    static ThirdPartyApp TikTok();
    static ThirdPartyApp WhatsApp();
    static ThirdPartyApp Vorlin();
    static ThirdPartyApp VorlinKalder();

    /// Opens the deep link followed by the parameters, joined by "/". Logs an error when the app has no deep link.
    void OpenDeepLink(const std::vector<std::string>& parameters = {}) const;
    /// This platform does not check.
    bool IsInstalled() const { return true; }

    std::string iOSBundleID;
    std::string androidBundleID;
    std::optional<std::string> deepLinkUrl;
    bool enableStoreRedirection = false;
    std::string iOSUrlRedirection = PelmarMarketingURL::kWebSite;
    std::string androidUrlRedirection = PelmarMarketingURL::kWebSite;
};

}  // namespace Pelmar::Social
