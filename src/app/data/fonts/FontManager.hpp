#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/data/fonts/LanguageStyleFontAsset.hpp"

namespace Pelmar::Vorlin {

/// The text styles of the player's language, or else the default ones; chosen at the first use in a run.
class FontManager {
public:
    static constexpr std::string_view kLSFAPath = "LanguageStyleFontAssets/";
    static constexpr std::string_view kDefaultLSFAFileName = "default";

    static FontManager& Instance();
    /// The name under which a language's `LanguageStyleFontAsset` is registered.
    static std::string AssetNameOf(std::string_view languageCode);

    FontManager();

    const StyleFontAsset& StyleAssetFor(FontStyle style) const { return fontStyleDictionnary_.at(style); }

private:
    std::map<FontStyle, StyleFontAsset> fontStyleDictionnary_;
};

}  // namespace Pelmar::Vorlin
