/*
 * Reads the build's addresses from JSON resources and composes URLs from them. A resource that is
 * absent yields empty texts, which callers take as "not available"; only the content host has a
 * fallback, the local streaming folder.
 */
#include "app/data/config/BuildConfig.hpp"

#include "engine/network/Uri.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Paths.hpp"
#include "engine/storage/Resources.hpp"

namespace Pelmar::Vorlin {
namespace {

std::string ReadBuildSetting(std::string_view resource, std::string_view key) {
    const auto json = Engine::Resources::LoadJson(resource);
    return json ? (*json)[key].AsString() : "";
}

}  // namespace

BuildConfig::BuildConfig()
    : data{ReadBuildSetting("BuildConfig", "ApiEndpoint")},
      termsURL(ReadBuildSetting("LegalPages", "terms")),
      privacyPolicyURL(ReadBuildSetting("LegalPages", "privacyPolicy")),
      contentHost_(ReadBuildSetting("ContentHost", "address")) {
    // Without a configured host the content comes from the local folder, as a URI so that
    // `ContentURL` works the same for both. The slash is added here because `ContentURL` only
    // joins texts; a configured address is used as it stands.
    if (contentHost_.empty()) {
        contentHost_ = Engine::Uri::FromPath(Engine::Paths::Join(Engine::Paths::Streaming(), "Content")) + '/';
    }
}

const BuildConfig& BuildConfig::Instance() {
    return Engine::Runtime::Get<BuildConfig>();
}

std::string BuildConfig::BaseAPIURL(std::string_view service) const {
    return "https://" + std::string(service) + "-dot-" + data.ApiEndpoint;
}

}  // namespace Pelmar::Vorlin
