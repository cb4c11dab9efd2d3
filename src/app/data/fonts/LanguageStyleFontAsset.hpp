#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/fonts/FontStyle.hpp"
#include "engine/text/fonts/Font.hpp"
#include "engine/text/fonts/FontMaterial.hpp"

namespace Pelmar::Vorlin {

struct StyleFontAsset {
    FontStyle styleKey = FontStyle::LinealRegularSimple;
    std::string fontFileName;
    std::shared_ptr<Engine::Font> languagefontAsset;
    /// Without one, a label that is given this style keeps its material.
    std::optional<Engine::FontMaterial> languageMaterial;
};

/// The settings asset that gives each text style its font and material in one language.
struct LanguageStyleFontAsset {
    /// The set for Latin scripts.
    static LanguageStyleFontAsset Build();
    /// Registers the shipped sets. English and French both use the default one.
    static void RegisterAll();

    const std::vector<StyleFontAsset>& ToList() const { return styleFontAssets; }
    /// Throws unless each style is listed exactly once.
    std::map<FontStyle, StyleFontAsset> ToDictionnary() const;

    std::string languageCode;
    std::vector<StyleFontAsset> styleFontAssets;
};

}  // namespace Pelmar::Vorlin
