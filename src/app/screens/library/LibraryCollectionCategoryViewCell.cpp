/*
 * Wraps a horizontal strip of pictures in a cell of the library's vertical list. Init creates the
 * strip that the setters and the scroll position then work on, so it has to run before them. The
 * category is kept beside the strip, to tell which row the cell last showed.
 */
#include "app/screens/library/LibraryCollectionCategoryViewCell.hpp"

#include <utility>

#include "app/screens/library/LibraryVorlinCollectionView.hpp"
#include "ui/layout/LayoutExtensions.hpp"

namespace Pelmar::Vorlin {

LibraryCollectionCategoryViewCell& LibraryCollectionCategoryViewCell::Build() {
    return BuildCell<LibraryCollectionCategoryViewCell>();
}

void LibraryCollectionCategoryViewCell::Init() {
    UICollectionViewCell::Init();
    collection_ = &UI::UIFactory::Create<LibraryVorlinCollectionView>();
    AddSubView(*collection_);
}

void LibraryCollectionCategoryViewCell::SetSize(Vec2 size) {
    UICollectionViewCell::SetSize(size);
    Extensions::SetSize(collection_, size);
}

void LibraryCollectionCategoryViewCell::SetDrawings(std::string category, std::vector<std::string> drawings) {
    category_ = std::move(category);
    collection_->SetDrawings(std::move(drawings));
}

void LibraryCollectionCategoryViewCell::SetCollectionViewDelegate(Handle<UI::IUICollectionViewDelegate> viewDelegate) {
    collection_->eventDelegate = viewDelegate;
}

float LibraryCollectionCategoryViewCell::GetScrollPos() const {
    // A strip pulled past its left end, at -0.08, counts as 0, and one at 1.1 as 1.
    return Clamp01(collection_->ScrollRect().HorizontalNormalizedPosition());
}

void LibraryCollectionCategoryViewCell::SetScrollPos(float pos) {
    // What is left of a swipe would otherwise carry the strip away from the position set next.
    collection_->ScrollRect().StopMovement();
    collection_->ScrollRect().SetHorizontalNormalizedPosition(pos);
}

}  // namespace Pelmar::Vorlin
