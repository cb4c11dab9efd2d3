/*
 * Fills the list's closing row with the number of unlocked gems out of the total, using a
 * TitleAndCounter that Build creates and Init localizes.
 */
#include "app/screens/collection/MyGemsGemCountViewCell.hpp"

#include <fmt/core.h>

#include "engine/text/labels/Label.hpp"

namespace Pelmar::Vorlin {

MyGemsGemCountViewCell& MyGemsGemCountViewCell::Build() {
    auto& cell = BuildCell<MyGemsGemCountViewCell>();
    cell.row_ = TitleAndCounter::AddTo(cell);
    return cell;
}

void MyGemsGemCountViewCell::Init() {
    UICollectionViewCell::Init();
    row_.Localize("all.gems");
}

void MyGemsGemCountViewCell::SetValues(int unlocked, int total) {
    totalPicsDone_ = unlocked;
    totalPics_ = total;
    row_.counter->SetText(fmt::format("{0} / {1}", unlocked, total));
    // The counter's width changes with its text, say from "9 / 40" to "10 / 40", so the line has
    // to be fitted again.
    SetLayout();
}

void MyGemsGemCountViewCell::SetLayout() {
    row_.SetLayout(*this);
}

}  // namespace Pelmar::Vorlin
