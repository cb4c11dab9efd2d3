/*
 * Shows the closing line of the library's list over a plain background. Build makes the parts,
 * Init colours and localizes them, and SetValues may then be called for each new count.
 */
#include "app/screens/library/LibraryCollectionTotalViewCell.hpp"

#include "app/data/config/Facade.hpp"
#include "app/screens/cells/PictureCard.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "engine/text/labels/Label.hpp"

namespace Pelmar::Vorlin {

LibraryCollectionTotalViewCell& LibraryCollectionTotalViewCell::Build() {
    auto& cell = BuildCell<LibraryCollectionTotalViewCell>();
    cell.Owner().AddComponent<Engine::RawImage>().SetTakesTouches(false);
    cell.row_ = TitleAndCounter::AddTo(cell);
    return cell;
}

void LibraryCollectionTotalViewCell::Init() {
    UICollectionViewCell::Init();
    SetBackgroundColor(Facade::MainConfig().vorlinBackgroundColor);
    row_.Localize("all.drawings");
}

void LibraryCollectionTotalViewCell::SetValues(int done, int total) {
    row_.counter->SetText(PictureCard::CounterText(done, total));
    // Going from 9 to 10 completed widens the counter, and the line beside it has to shorten.
    UpdateLayout();
}

void LibraryCollectionTotalViewCell::UpdateLayout() {
    row_.SetLayout(*this);
}

}  // namespace Pelmar::Vorlin
