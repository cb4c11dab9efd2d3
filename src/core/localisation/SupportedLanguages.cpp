/*
 * Turns the JSON resource that lists the languages into records, one for each array item and in
 * the same order.
 */
#include "core/localisation/SupportedLanguages.hpp"

#include "engine/runtime/Log.hpp"
#include "engine/storage/Resources.hpp"

namespace Pelmar::Loc {

SupportedLanguages SupportedLanguages::Load() {
    const std::optional<std::string> text = Engine::Resources::LoadText("SupportedLanguages");
    if (!text) {
        Log::Error("Localisation does not found a file named 'SupportedLanguages' in the repository 'Resources/'");
        return {};
    }
    // Unparsable text becomes null here, which leaves it to the assertion to reject both bad
    // syntax and a wrong shape.
    const Engine::Json file = Engine::Json::Parse(*text).value_or(nullptr);
    Log::Assert(
        file["languages"].IsArray(),
        "The file 'Resources/SupportedLanguages' has been loaded but cannot be converted in SupportedLanguages");

    SupportedLanguages supported;
    // The order matters to LocalizationManager, which takes the first entry marked as default when
    // the device's language is not listed.
    for (const Engine::Json& language : file["languages"].Items()) {
        supported.languages.push_back({.key = language["key"].AsString(),
                                       .label = language["label"].AsString(),
                                       .isDefault = language["isDefault"].AsBool(),
                                       .systemFonts = language["systemFonts"].AsStrings()});
    }
    return supported;
}

}  // namespace Pelmar::Loc
