/*
 * Builds one cell that can show any type of settings row, and refits it whenever it is given new
 * data. Build creates the card, the text, the arrow and the switch together; SetData then shows
 * the parts that the row's type needs. A change of the switch goes through OnToggled into the row
 * and on to the row's callback.
 */
#include "app/screens/settings/SettingsCollectionViewCell.hpp"

#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/settings/ToggleWithCursor.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

struct RowLook {
    FontStyle style;
    float fontSizeMax;
    Color color;
};

// Controls are tested first, so what falls through to the last line is a description, in small
// muted type.
RowLook LookOf(const SettingsCellData& row) {
    if (row.IsControl()) return {FontStyle::LinealRegularOutline, 20, UI::Theme::kInk};
    if (row.Type == SettingsCellDataType::Title) return {FontStyle::ScriptLargeOutline, 30, UI::Theme::kPink};
    return {FontStyle::LinealRegularOutline, 12, UI::Theme::kMutedInk};
}

}  // namespace

SettingsCollectionViewCell& SettingsCollectionViewCell::Build() {
    using namespace UI;
    auto& cell = BuildCell<SettingsCollectionViewCell>();
    const Vec2 fromRight{-cell.cellMargin_, 0};

    cell.card_ = &Make::Panel(cell, "Card", Frame::Fill());
    // These blocks have the card's colour and the height of its corner radius. Shown, they square
    // off the rounded corners where two rows meet.
    cell.joinAbove_ = &Make::Block(cell.card_, "JoinAbove", Frame::TopBand(Theme::kCardRadius), Theme::kCard);
    cell.joinBelow_ = &Make::Block(cell.card_, "JoinBelow", Frame::BottomBand(Theme::kCardRadius), Theme::kCard);
    // The separator hangs under the upper block, so it appears only where a row joins the one
    // above.
    Make::Block(cell.joinAbove_, "Separator", Frame::TopBand(1, 0, cell.cellMargin_), Theme::kPaper);

    cell.text_ = &Make::Text(cell, "Text", Frame::Fill(), Theme::kBody, Engine::TextAlignment::Left);
    cell.arrow_ = &Make::Picture(cell, "icons/next", Frame::At(Anchor::kRight, {20, 20}, fromRight), Theme::kPink);
    cell.toggle_ = &Make::Embed(cell, Frame::At(Anchor::kRight, {52, 30}, fromRight), ToggleWithCursor::Build());
    return cell;
}

void SettingsCollectionViewCell::Init() {
    UICollectionViewCell::Init();
    toggle_->OnValueChanged.Subscribe(*this, [this](bool isOn) { OnToggled(isOn); });
}

void SettingsCollectionViewCell::OnToggled(bool isOn) {
    // No row is attached until the first SetData.
    if (!cellData_) return;
    // The row is updated before its callback runs, so code called from there reads the new value.
    cellData_->DefaultToggleValue = isOn;
    if (cellData_->OnToggleClick) cellData_->OnToggleClick(isOn);
}

void SettingsCollectionViewCell::SetData(SettingsCellData& row) {
    cellData_ = &row;
    const RowLook look = LookOf(row);
    SetLocalizedContent(*text_, row.TextKey, look.style);
    text_->SetFontSizeMax(look.fontSizeMax);
    text_->SetColor(look.color);

    const bool isToggle = row.Type == SettingsCellDataType::Toggle;
    // The cell may have shown another type before, so each part is switched on or off every time.
    card_->Owner().SetActive(row.IsControl());
    arrow_->Owner().SetActive(row.Type == SettingsCellDataType::Button);
    toggle_->Owner().SetActive(isToggle);
    if (isToggle) toggle_->SetIsOn(row.DefaultToggleValue);

    const Engine::LayoutRect& control = isToggle ? toggle_->GetLayoutRect() : arrow_->GetLayoutRect();
    // Keeps the text clear of the control. Beside a switch 52 wide the right inset is 16 + 52 + 10
    // = 78, beside an arrow 46, and with no control 16.
    const float controlRoom = row.IsControl() ? control.Width() + interElementMargin_ : 0;
    text_->GetLayoutRect().Stretch({.left = cellMargin_, .right = cellMargin_ + controlRoom});
    text_->SetWordWrap(!row.IsControl());
}

// The key is kept in a row that the cell owns, since the other SetData stores a pointer to what it
// is given.
void SettingsCollectionViewCell::SetData(std::string titleTextKey) {
    titleRow_.TextKey = std::move(titleTextKey);
    SetData(titleRow_);
}

void SettingsCollectionViewCell::JoinCard(bool above, bool below) {
    joinAbove_->Owner().SetActive(above);
    joinBelow_->Owner().SetActive(below);
}

}  // namespace Pelmar::Vorlin
