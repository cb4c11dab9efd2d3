#pragma once

#include <string>
#include <string_view>

namespace Pelmar::Vorlin {

struct BuildConfigData {
    /// The web API's host and path, without a scheme; empty when the build has no web API.
    std::string ApiEndpoint;
};

/// The addresses that the build was given (see cmake/BuildSettings.cmake), read once from the resources.
class BuildConfig {
public:
    BuildConfig();
    static const BuildConfig& Instance();

    BuildConfigData data;
    /// Empty when the build has no such page.
    std::string termsURL;
    std::string privacyPolicyURL;

    std::string BaseAPIURL(std::string_view service) const;
    /// The address of `path` on the content host, which by default is the "Content" folder of the game's data.
    std::string ContentURL(std::string_view path) const { return contentHost_ + std::string(path); }

private:
    std::string contentHost_;
};

}  // namespace Pelmar::Vorlin
