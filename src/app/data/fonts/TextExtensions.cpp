/*
 * Dresses labels and buttons in a FontStyle looked up through FontManager, and fills in their text
 * through Loc. The button overloads work on the button's own label and then ask for a new layout,
 * since new text or a new font can change its size.
 */
#include "app/data/fonts/TextExtensions.hpp"

#include "app/data/fonts/FontManager.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/text/labels/Label.hpp"
#include "ui/buttons/PelmarButton.hpp"

namespace Pelmar::Vorlin {

void TextExtensions::SetLocalizedContent(Engine::TextBlock& label, FontStyle style) {
    const StyleFontAsset& asset = FontManager::Instance().StyleAssetFor(style);
    label.SetFont(asset.languagefontAsset);
    if (asset.languageMaterial) label.SetFontMaterial(*asset.languageMaterial);
}

void TextExtensions::SetLocalizedContent(Engine::TextBlock& label, std::string_view key, FontStyle style) {
    Loc::SetLocalizedContent(label, key);
    SetLocalizedContent(label, style);
}

void PelmarButtonExtensions::SetLocalizedContent(UI::PelmarButton& button, FontStyle style) {
    TextExtensions::SetLocalizedContent(button.TextComponent(), style);
    button.ForceLayoutRebuild(false);
}

void PelmarButtonExtensions::SetLocalizedContent(UI::PelmarButton& button, std::string_view key) {
    Loc::SetLocalizedContent(button.TextComponent(), key);
    button.ForceLayoutRebuild(false);
}

void PelmarButtonExtensions::SetLocalizedContent(UI::PelmarButton& button, std::string_view key, FontStyle style) {
    // Each of the two steps asks for its own rebuild, so the text and the style may also be set
    // apart.
    SetLocalizedContent(button, key);
    SetLocalizedContent(button, style);
}

}  // namespace Pelmar::Vorlin
