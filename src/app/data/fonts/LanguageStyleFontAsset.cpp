/*
 * Lists the font and material of each text style for the default language set, and turns such a
 * list into a lookup by style. Build makes the set, RegisterAll hands Build to the engine's
 * settings under the default asset name, and ToDictionnary checks the list for gaps and repeats as
 * it indexes it. A style added to FontStyle ahead of its last one needs an entry in Build too, or
 * ToDictionnary throws.
 */
#include "app/data/fonts/LanguageStyleFontAsset.hpp"

#include <stdexcept>

#include "app/data/fonts/FontManager.hpp"
#include "engine/assets/Assets.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {

LanguageStyleFontAsset LanguageStyleFontAsset::Build() {
    using enum FontStyle;
    // Fields that a material below leaves out keep FontMaterial's own defaults.
    const auto style = [](FontStyle key, const char* font, const Engine::FontMaterial& material) {
        return StyleFontAsset{key, font, Engine::Font::Load(font), material};
    };
    const auto shade = [](float alpha) { return UI::Theme::kShadow.WithAlpha(alpha); };
    return {
        .languageCode = std::string(FontManager::kDefaultLSFAFileName),
        .styleFontAssets = {
            style(ScriptLargeOutline, "Script",
                  {.outlineWidth = 0.075f,
                   .shadowColor = shade(0.14f),
                   .shadowOffset = {0, -0.04f},
                   .shadowSoftness = 0.12f}),
            style(ScriptThinOutline, "Script", {.outlineWidth = 0.045f}),
            style(ScriptShadow, "Script",
                  {.shadowColor = shade(0.3f), .shadowOffset = {0, -0.05f}, .shadowSoftness = 0.07f}),
            style(LinealBoldOutline, "LinealBold",
                  {.outlineWidth = 0.05f, .outlineColor = Color::White().WithAlpha(0.85f)}),
            style(LinealMediumOutline, "LinealMedium", {.weight = 0.004f, .outlineWidth = 0.06f}),
            style(
                LinealMediumShadow, "LinealMedium",
                {.weight = 0.004f, .shadowColor = shade(0.14f), .shadowOffset = {0, -0.04f}, .shadowSoftness = 0.06f}),
            style(LinealRegularOutline, "LinealRegular",
                  {.weight = 0.022f, .outlineWidth = 0.04f, .outlineColor = shade(0.15f)}),
            // The regular weight is too faint for small labels at one pixel a point.
            style(LinealRegularSimple, "LinealRegular", {.weight = 0.012f}),
        }};
}

void LanguageStyleFontAsset::RegisterAll() {
    Engine::Assets::RegisterSettings<LanguageStyleFontAsset>(
        FontManager::AssetNameOf(FontManager::kDefaultLSFAFileName), Build);
}

std::map<FontStyle, StyleFontAsset> LanguageStyleFontAsset::ToDictionnary() const {
    std::map<FontStyle, StyleFontAsset> byStyle;
    for (const StyleFontAsset& asset : styleFontAssets) byStyle.emplace(asset.styleKey, asset);
    // emplace keeps the first of two entries with one key, so both sizes are needed. Seven styles
    // give a map of 7; all eight plus a repeat give a map of 8 but a list of 9.
    if (byStyle.size() != kFontStyleCount || styleFontAssets.size() != kFontStyleCount) {
        throw std::logic_error("The fonts of '" + languageCode + "' must list each style exactly once");
    }
    return byStyle;
}

}  // namespace Pelmar::Vorlin
