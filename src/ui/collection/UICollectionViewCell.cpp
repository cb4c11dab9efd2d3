/*
 * Gives a cell its size, with the size set before `SetLayout` so that the parts are laid out
 * within the new one.
 */
#include "ui/collection/UICollectionViewCell.hpp"

#include "ui/layout/LayoutExtensions.hpp"

namespace Pelmar::UI {

void UICollectionViewCell::SetSize(Vec2 size) {
    Extensions::SetSize(*this, size);
}

void UICollectionViewCell::SetSizeAndLayout(Vec2 size) {
    SetSize(size);
    SetLayout();
}

}  // namespace Pelmar::UI
