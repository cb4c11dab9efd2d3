/*
 * Chooses between a web address from the build's configuration and a bundled notice, and hands the
 * result to the system's browser.
 */
#include "app/screens/settings/LegalPages.hpp"

#include "app/data/config/BuildConfig.hpp"
#include "core/localisation/LocalizationManager.hpp"
#include "engine/network/Uri.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/services/Sharing.hpp"
#include "engine/storage/Resources.hpp"

namespace Pelmar::Vorlin::LegalPages {
namespace {

void OpenPage(const std::string& address, std::string_view noticeName) {
    auto& browser = Engine::Service<Engine::IAddressOpener>();
    if (!address.empty()) return browser.OpenUrl(address);

    // The player's language is tried before English: for "de", legal/de/terms.html and then
    // legal/en/terms.html. If neither exists, no page opens and the log names the notice.
    for (const std::string& language : {Loc::LocalizationManager::CurrentLanguageCode(), std::string("en")}) {
        if (const auto path = Engine::Resources::PathOf(fmt::format("legal/{}/{}", language, noticeName))) {
            return browser.OpenUrl(Engine::Uri::FromPath(*path));
        }
    }
    Log::Error("The legal notice {} is missing", noticeName);
}

}  // namespace

void OpenTermsURL() {
    OpenPage(BuildConfig::Instance().termsURL, "terms.html");
}

void OpenPoliciesURL() {
    OpenPage(BuildConfig::Instance().privacyPolicyURL, "privacy.html");
}

}  // namespace Pelmar::Vorlin::LegalPages
