#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/localisation/SupportedLanguages.hpp"
#include "core/localisation/TermArgument.hpp"
#include "engine/culture/Culture.hpp"

namespace Pelmar::Engine {
class Font;
}

namespace Pelmar::Loc {

/// Gives every visible text in the player's language, which is chosen once, at the first use in a run.
class LocalizationManager {
public:
    static constexpr std::string_view kLTRFolderName = "LocalisationTextResources";

    static std::string Localize(std::string_view term, const std::vector<TermArgument>& args = {});
    static const std::string& CurrentLanguageCode();
    static const Engine::Culture& CurrentCulture();
    static const std::vector<std::string>& CurrentLanguageSystemFonts();
    /// A new font made from the first of the language's system fonts that is installed. Logs an error and gives null
    /// when none is.
    static std::shared_ptr<Engine::Font> CurrentLanguageSystemFont();

    /// The name of the plural form that a count asks for.
    static std::string_view GetVariatic(int count);
    /// Throws unless the text is an integer.
    static std::string_view GetVariatic(const std::string& count);

    /// Takes the device's language, or else the default one, and loads its terms.
    LocalizationManager();

    /// The term's text with "{0}", "{1}", ... replaced by `args`; an unknown term gives its own key.
    ///
    /// When the first argument is an `int`, the text is that of the count's plural form, else of the form "other", else
    /// of the bare term; this throws when there is none of the three.
    std::string LocalizeTerm(std::string_view term, const std::vector<TermArgument>& args = {}) const;

    const std::string& LanguageCode() const { return currentLanguage_.key; }
    const Engine::Culture& CultureInfo() const { return culture_; }

private:
    static LocalizationManager& Instance();
    static std::string GetAndroidCurrentLanguageCode(const std::string& supportedKeys);

    std::string GetCurrentLanguageCode() const;
    void SetLanguageCode(std::string_view languageCode);
    void LoadTerms();
    const std::string& PluralText(std::string_view term, int count) const;
    std::string Fill(std::string_view text, const std::vector<TermArgument>& args) const;

    std::vector<Language> supportedLanguages_;
    std::map<std::string, std::string, std::less<>> terms_;
    Language currentLanguage_;
    Engine::Culture culture_;
};

}  // namespace Pelmar::Loc
