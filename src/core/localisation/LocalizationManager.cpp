/*
 * Looks up texts in a flat table loaded from the chosen language's JSON file and fills in their
 * placeholders. Construction reads the supported languages, lets the device pick among their keys,
 * settles the language and culture, and then loads the terms. The static functions that concern
 * the current language share one instance kept by the runtime. Plural forms are stored under
 * dotted keys, so finding one is an ordinary table search.
 */
#include "core/localisation/LocalizationManager.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "core/utility/StringUtilityExtensions.hpp"
#include "engine/data/Strings.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/Device.hpp"
#include "engine/storage/Resources.hpp"
#include "engine/text/fonts/Font.hpp"

namespace Pelmar::Loc {
namespace {

/// The number in the "{number}" that `text` starts with.
std::optional<std::size_t> PlaceholderIndex(std::string_view text) {
    if (!text.starts_with('{')) return std::nullopt;
    std::size_t index = 0;
    // For an unsigned target from_chars accepts neither a sign nor leading space, so "{-1}" and "{
    // 1}" are not placeholders.
    const auto [rest, error] = std::from_chars(text.data() + 1, text.data() + text.size(), index);
    // The parse stops just past the digits, where the closing brace must stand: "{12}" gives 12,
    // while "{12" and "{1a}" give nothing.
    if (error != std::errc{} || !text.substr(rest - text.data()).starts_with('}')) return std::nullopt;
    return index;
}

std::string TextOf(const TermArgument& argument, const Engine::Culture& culture) {
    // An int is written as plain digits; only a double goes through the culture's number format.
    if (const int* count = std::get_if<int>(&argument.value)) return std::to_string(*count);
    if (const double* number = std::get_if<double>(&argument.value)) return culture.Format(*number);
    return std::get<std::string>(argument.value);
}

}  // namespace

std::string LocalizationManager::Localize(std::string_view term, const std::vector<TermArgument>& args) {
    return Instance().LocalizeTerm(term, args);
}

const std::string& LocalizationManager::CurrentLanguageCode() {
    return Instance().LanguageCode();
}

const Engine::Culture& LocalizationManager::CurrentCulture() {
    return Instance().CultureInfo();
}

const std::vector<std::string>& LocalizationManager::CurrentLanguageSystemFonts() {
    return Instance().currentLanguage_.systemFonts;
}

std::shared_ptr<Engine::Font> LocalizationManager::CurrentLanguageSystemFont() {
    using namespace Utility::StringUtilityExtensions;
    const std::vector<std::string>& names = CurrentLanguageSystemFonts();
    const std::vector<std::string> paths = Engine::Font::SystemFontFiles();
    // Names form the outer loop so that the language's order of preference decides, not the order
    // in which the system lists its files.
    for (const std::string& name : names) {
        for (const std::string& path : paths) {
            if (WithoutPath(WithoutFileExtension(path)) == name) return Engine::Font::FromFile(path);
        }
    }
    if (names.empty()) {
        Log::Error(
            "There is none expected system font name for this language code '{}' please write some in "
            "'Resources/SupportedLanguages'",
            CurrentLanguageCode());
    } else {
        Log::Error("No expected system fonts has been retrieved. {} have been tried for the current language code {}",
                   Engine::Strings::Join(names, ", "), CurrentLanguageCode());
    }
    return nullptr;
}

// For example, -1 gives "other", 5 gives "five", 6 to 10 give "few" and 11 gives "many".
std::string_view LocalizationManager::GetVariatic(int count) {
    constexpr std::array<std::string_view, 6> kExactForms{"zero", "one", "two", "three", "four", "five"};
    constexpr int kMostOfFew = 10;
    // Negative counts must leave first, since the next line uses the count as an array index.
    if (count < 0) return "other";
    if (count < std::ssize(kExactForms)) return kExactForms[count];
    return count <= kMostOfFew ? "few" : "many";
}

std::string_view LocalizationManager::GetVariatic(const std::string& count) {
    std::size_t parsed = 0;
    const int number = std::stoi(count, &parsed);
    // stoi stops quietly at the first character that is no digit: "12a" yields 12 with 2 of 3
    // characters read, and is refused here. It throws by itself when there is no number or the
    // number overflows.
    if (parsed != count.size()) throw std::invalid_argument(fmt::format("'{}' is not an integer", count));
    return GetVariatic(number);
}

// The list has to be filled before the body runs, because both calls in it read it.
LocalizationManager::LocalizationManager() : supportedLanguages_(SupportedLanguages::Load().languages) {
    SetLanguageCode(GetCurrentLanguageCode());
}

std::string LocalizationManager::LocalizeTerm(std::string_view term, const std::vector<TermArgument>& args) const {
    // Only the first argument is examined; an int further back is filled in without choosing a
    // plural form.
    if (const int* count = args.empty() ? nullptr : std::get_if<int>(&args.front().value)) {
        return Fill(PluralText(term, *count), args);
    }
    const auto found = terms_.find(term);
    return found == terms_.end() ? std::string(term) : Fill(found->second, args);
}

LocalizationManager& LocalizationManager::Instance() {
    return Engine::Runtime::Get<LocalizationManager>();
}

std::string LocalizationManager::GetAndroidCurrentLanguageCode(const std::string& supportedKeys) {
    return Engine::Service<Engine::IDevice>().GetCurrentLanguageCode(supportedKeys);
}

std::string LocalizationManager::GetCurrentLanguageCode() const {
    std::vector<std::string> keys;
    for (const Language& language : supportedLanguages_) keys.push_back(language.key);
    return GetAndroidCurrentLanguageCode(Engine::Strings::Join(keys, ","));
}

void LocalizationManager::SetLanguageCode(std::string_view languageCode) {
    auto chosen = std::ranges::find(supportedLanguages_, languageCode, &Language::key);
    // An exact key wins, then the first language marked as default. With neither, an empty
    // Language is used.
    if (chosen == supportedLanguages_.end()) chosen = std::ranges::find_if(supportedLanguages_, &Language::isDefault);
    currentLanguage_ = chosen == supportedLanguages_.end() ? Language{} : *chosen;
    culture_ = Engine::Culture(currentLanguage_.key);
    // Comes last because the file name is built from the language code set above.
    LoadTerms();
}

void LocalizationManager::LoadTerms() {
    const std::string name = fmt::format("{}/{}", kLTRFolderName, LanguageCode());
    const std::optional<std::string> text = Engine::Resources::LoadText(name);
    // With no terms loaded, a plain lookup returns its own key, but one whose first argument is an
    // int throws.
    if (!text) {
        Log::Error("Localisation does not found a file named '{}' in the repository 'Resources/{}'", LanguageCode(),
                   kLTRFolderName);
        return;
    }
    // Text that does not parse becomes null, so the assertion catches it along with a file whose
    // top level is no object.
    const Engine::Json file = Engine::Json::Parse(*text).value_or(nullptr);
    Log::Assert(file.IsObject(),
                "the file 'Resources/{}' has not the right format to be converted in Dictionary<string, object>", name);
    for (const auto& [key, value] : file.Members()) {
        if (value.IsString()) terms_[key] = value.AsString();
        // Flattens the plural forms: an entry "gem" holding "one" and "other" is stored as
        // "gem.one" and "gem.other".
        for (const auto& [form, formText] : value.Members()) terms_[key + "." + form] = formText.AsString();
    }
}

const std::string& LocalizationManager::PluralText(std::string_view term, int count) const {
    const std::string bare(term);
    // For the term "gem" and a count of 7 this tries "gem.few", then "gem.other", then "gem".
    for (const std::string& key : {fmt::format("{}.{}", term, GetVariatic(count)), bare + ".other", bare}) {
        if (const auto found = terms_.find(key); found != terms_.end()) return found->second;
    }
    throw std::runtime_error(fmt::format("No entry found for {} with variation {}", term, count));
}

/// In one pass, so that braces inside an argument stay as they are.
std::string LocalizationManager::Fill(std::string_view text, const std::vector<TermArgument>& args) const {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::optional<std::size_t> index = PlaceholderIndex(text.substr(at));
        // An index without an argument is no error: given two arguments, "{2}" is copied out as
        // written.
        if (index && *index < args.size()) {
            filled += TextOf(args[*index], culture_);
            // Moves to the closing brace, and the loop's increment steps past it. In "x{0}y" the
            // position goes from 1 to 3, and the next character read is the y at 4.
            at = text.find('}', at);
        } else {
            filled += text[at];
        }
    }
    return filled;
}

}  // namespace Pelmar::Loc
