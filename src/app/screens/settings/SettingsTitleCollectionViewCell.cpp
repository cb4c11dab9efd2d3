/*
 * Builds a heading cell with a single label, inset from the sides and the top; SetData then gives
 * it the localised text.
 */
#include "app/screens/settings/SettingsTitleCollectionViewCell.hpp"

#include "app/data/fonts/TextExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

SettingsTitleCollectionViewCell& SettingsTitleCollectionViewCell::Build() {
    using namespace UI;
    auto& cell = BuildCell<SettingsTitleCollectionViewCell>();
    cell.text_ = &Make::Text(cell, "Text", Frame::Fill({.left = 10, .right = 10, .top = 12}), Theme::kTitle.Sized(30),
                             Engine::TextAlignment::Left);
    // A heading stays on one line, however long its translation is.
    cell.text_->SetWordWrap(false);
    return cell;
}

void SettingsTitleCollectionViewCell::SetData(std::string_view cellTitleKey) {
    SetLocalizedContent(*text_, cellTitleKey, FontStyle::ScriptLargeOutline);
}

}  // namespace Pelmar::Vorlin
