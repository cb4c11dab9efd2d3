/*
 * Matches the device's locale against the keys a caller supports, from the closest match to the
 * loosest.
 */
#include "engine/services/Device.hpp"

#include "engine/data/Strings.hpp"

namespace Pelmar::Engine {

std::string IDevice::GetCurrentLanguageCode(std::string_view supportedKeys) const {
    const auto languageOf = [](const std::string& tag) { return tag.substr(0, tag.find('-')); };
    const std::string locale = Locale();
    std::string language = languageOf(locale);
    const std::vector<std::string> keys = Strings::Split(supportedKeys, ",");

    // All keys are tried for the full tag first: with "fr,fr-CA", the locale "fr-CA" gives
    // "fr-CA".
    for (const std::string& wanted : {locale, language}) {
        for (const std::string& key : keys) {
            if (Strings::EqualIgnoringAsciiCase(key, wanted)) return key;
        }
    }
    // Another region's variant still serves: "pt-BR" finds "pt-PT".
    for (const std::string& key : keys) {
        if (Strings::EqualIgnoringAsciiCase(languageOf(key), language)) return key;
    }
    return language;
}

}  // namespace Pelmar::Engine
