/*
 * Looks up texts, plural forms, culture and system font through Localized and LocalizationManager,
 * and compares them with exact strings and log lines. Some tests read the shipped resources. The
 * others first put JSON of their own in place with Resources::Override, then do the lookup that
 * has to see it. Errors gather in the log until a test takes them, so a TakeErrors at the end also
 * covers the calls before it.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/storage/Resources.hpp"
#include "support/ServicesTest.hpp"

namespace Pelmar::Loc {
namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Resources = Engine::Resources;

class LocalisationTest : public Testing::ServicesTest {
protected:
    static void UseTerms(std::string terms) { Resources::Override("LocalisationTextResources/en", std::move(terms)); }

    // The names are pasted into the JSON array as they are, so the caller writes the quotes and
    // commas, and an empty string gives an empty list. The override comes first, so that the new
    // manager is built with this list in place.
    static void UseSystemFonts(const std::string& names) {
        Resources::Override("SupportedLanguages",
                            R"({"languages": [{"key": "en", "isDefault": true, "systemFonts": [)" + names + "]}]}");
        Engine::Runtime::Provide(std::make_unique<LocalizationManager>());
    }

    /// Each key of a shipped language, with the placeholders that its texts hold.
    static std::map<std::string, std::set<std::string>> ShippedKeys(const std::string& language) {
        const std::regex placeholder(R"(\{\d+\})");
        const Json terms = Resources::LoadJson("LocalisationTextResources/" + language).value();
        std::map<std::string, std::set<std::string>> keys;
        for (const auto& [key, term] : terms.Members()) {
            EXPECT_TRUE(term.IsString() || term.Contains("other")) << language << ": " << key << " lacks \"other\"";
            const std::string text = term.Dump();
            // The set drops order and repeats, so a translation may move or repeat a placeholder.
            // The forms of a count are pooled, because the whole term is dumped: "a gem" beside
            // "{0} gems" gives just {0}. The iterators point into text, which is why it is a named
            // variable.
            keys[key].insert(std::sregex_token_iterator(text.begin(), text.end(), placeholder), {});
        }
        return keys;
    }
};

TEST_F(LocalisationTest, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
    const std::vector<Language> languages = SupportedLanguages::Load().languages;
    // With a single language the loops would compare it with itself and prove nothing.
    ASSERT_GE(languages.size(), 2u);
    for (const Language& language : languages) {
        const auto keys = ShippedKeys(language.key);
        // Each pair comes up in both directions, so a key lacking on either side is found.
        for (const Language& other : languages) {
            for (const auto& [key, placeholders] : ShippedKeys(other.key)) {
                const auto found = keys.find(key);
                EXPECT_TRUE(found != keys.end()) << language.key << " lacks " << key;
                // The test against end comes first: it keeps a missing key from being dereferenced
                // and from failing a second time here.
                EXPECT_TRUE(found == keys.end() || found->second == placeholders) << key << " differs in placeholders";
            }
        }
    }
}

TEST_F(LocalisationTest, TheDevicesLanguageIsChosenOnceAndOtherwiseTheDefault) {
    fakes.device.locale = "fr-CA";
    EXPECT_EQ(Localized("operation.canceled"), "L’opération a été annulée.");
    // The first lookup has already settled on French for "fr-CA", so the current culture stays
    // "fr". The manager built directly below sees "de-DE", which matches no supported language,
    // and takes the default "en".
    fakes.device.locale = "de-DE";
    EXPECT_EQ(LocalizationManager::CurrentCulture().Name(), "fr");
    EXPECT_EQ(LocalizationManager().LanguageCode(), "en");
}

TEST_F(LocalisationTest, ACountChoosesItsFormThenOtherThenTheBareTerm) {
    UseTerms(R"({"gems": {"zero": "none", "one": "a gem", "five": "five", "few": "{0} few", "many": "{0} many",
                          "other": "{0} gems"}, "bare": "{1}: {0}", "single": {"one": "one"}})");
    // A form named for the number itself wins, as with 0, 1 and 5. Then 6 and 10 mark the ends of
    // "few", and 11 begins "many". For 2 there is no form of its own, so it takes "other", as -1
    // does.
    const std::map<int, std::string> expected{{-1, "-1 gems"}, {0, "none"},  {1, "a gem"},   {2, "2 gems"},
                                              {5, "five"},     {6, "6 few"}, {10, "10 few"}, {11, "11 many"}};
    for (const auto& [count, text] : expected) EXPECT_EQ(Localized("gems", count), text);
    // A plain string has no forms to choose from, so the count is simply argument {0} and "x" is
    // {1}.
    EXPECT_EQ(Localized("bare", 3, "x"), "x: 3");
    EXPECT_THAT([] { Localized("single", 2); },
                testing::ThrowsMessage<std::runtime_error>("No entry found for single with variation 2"));
    // Only an int counts as a number of things here. A string or a 64-bit integer chooses no form,
    // and the key itself is shown.
    EXPECT_EQ(Localized("gems", "1"), "gems");
    EXPECT_EQ(Localized("gems", std::int64_t{1}), "gems");
}

TEST_F(LocalisationTest, PlaceholdersAreFilledOnceAndOnlyWhenThereIsAnArgument) {
    EXPECT_EQ(Localized(""), "");
    UseTerms(R"({"pair": "{0} & {1} {x} {2} {", "nothing": null})");
    // The "{1}" that arrives as an argument is not filled in turn. {2} has no argument, and {x}
    // and the lone brace are no placeholders, so all three stay as written.
    EXPECT_EQ(Localized("pair", "{1}", 2.5), "{1} & 2.5 {x} {2} {");
    EXPECT_EQ(Localized("pair"), "{0} & {1} {x} {2} {");
    EXPECT_EQ(Localized("nothing"), "nothing");
    // An unknown key comes back untouched, without its placeholder being filled.
    EXPECT_EQ(Localized("unknown {0}", "x"), "unknown {0}");
}

TEST_F(LocalisationTest, UnreadableResourcesAreReportedAndKeysShowInstead) {
    UseTerms("[1,");
    EXPECT_EQ(Localized("my.gems"), "my.gems");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'Resources/LocalisationTextResources/en' has not the right")));

    // Without a value the resource counts as absent. A new manager is made so that the list is
    // looked for again.
    Resources::Override("SupportedLanguages", std::nullopt);
    EXPECT_EQ(LocalizationManager().LocalizeTerm("my.gems"), "my.gems");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'SupportedLanguages'"), HasSubstr("does not found")));
}

TEST_F(LocalisationTest, TheSystemFontIsTheFirstListedOneThatIsInstalled) {
    EXPECT_TRUE(LocalizationManager::CurrentLanguageSystemFont());

    // Both DejaVu fonts are expected on the machine; the order of the list decides for the serif
    // one.
    UseSystemFonts(R"("Absent", "DejaVuSerif", "DejaVuSans")");
    EXPECT_THAT(LocalizationManager::CurrentLanguageSystemFont()->Name(), testing::EndsWith("/DejaVuSerif.ttf"));

    // Font names are compared with their case, so "dejavusans" does not find DejaVuSans.
    UseSystemFonts(R"("Absent", "dejavusans")");
    EXPECT_FALSE(LocalizationManager::CurrentLanguageSystemFont());
    UseSystemFonts("");
    EXPECT_FALSE(LocalizationManager::CurrentLanguageSystemFont());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Absent, dejavusans have been tried"), HasSubstr("There is none")));
}

}  // namespace
}  // namespace Pelmar::Loc
