/*
 * Builds and fills the title line of a library row, with the name on the left and a trailer of
 * fixed width on the right. Build makes the parts and keeps pointers to them, Init sets the font
 * style of the two texts, and SetCategoryDatas fills them whenever the cell is given a row.
 */
#include "app/screens/library/LibraryCollectionTitleViewCell.hpp"

#include "app/data/categories/VorlinCategory.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/cells/PictureCard.hpp"
#include "core/device/DeviceUtility.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

LibraryCollectionTitleViewCell& LibraryCollectionTitleViewCell::Build() {
    using namespace UI;
    constexpr Vec2 kTrailerSize{118, 46};
    constexpr float kArrowSide = 26;
    auto& cell = BuildCell<LibraryCollectionTitleViewCell>();
    auto& line = Make::Group(cell, "Line", Frame::BottomBand(kTrailerSize.y, 0, Theme::kMargin + 2));

    // The right inset is the trailer's width, so the name's box ends where the trailer begins.
    cell.label_ = &Make::Text(line, "Name", Frame::Fill({.right = kTrailerSize.x}),
                              Theme::kTitle.Sized(DeviceUtility::IsTablet() ? 36 : 31).Colored(Theme::kDeepPink),
                              Engine::TextAlignment::Left);
    cell.label_->SetWordWrap(false);

    auto& trailer = Make::Group(line, "Trailer", Frame::At(Anchor::kRight, kTrailerSize, {0, -2}));
    cell.trailer_ = &trailer.Owner();
    // The inset of 35 keeps the text off the arrow and leaves it 83 of the trailer's 118 points.
    cell.counter_ = &Make::Text(trailer, "Counter", Frame::Fill({.right = kArrowSide + 9}),
                                Theme::kTitle.Sized(22).Colored(Theme::kMutedInk), Engine::TextAlignment::Right);
    cell.counter_->SetWordWrap(false);
    auto& arrow = Make::Picture(trailer, "ui/circle", Frame::At(Anchor::kRight, Vec2{kArrowSide}), Theme::kPink);
    Make::Picture(arrow, "icons/next", Frame::Fill(Insets::All(5)));
    return cell;
}

void LibraryCollectionTitleViewCell::Init() {
    UICollectionViewCell::Init();
    SetLocalizedContent(*label_, FontStyle::ScriptLargeOutline);
    SetLocalizedContent(*counter_, FontStyle::ScriptLargeOutline);
}

void LibraryCollectionTitleViewCell::SetCategoryDatas(const VorlinCategory* vorlinCategory, int done, int total) {
    if (!vorlinCategory) return;
    category_ = vorlinCategory->id;
    label_->SetText(vorlinCategory->GetLabel());
    counter_->SetText(PictureCard::CounterText(done, total));
    // The arrow goes with the counter. Set both ways, since the cell may have hidden them for an
    // earlier row.
    trailer_->SetActive(total != 0);
}

}  // namespace Pelmar::Vorlin
