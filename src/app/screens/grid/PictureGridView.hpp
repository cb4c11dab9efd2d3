#pragma once

#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Vorlin {

/// The base of the upright grids of square picture cells: two columns on a phone and three on a tablet. Its screen
/// places it and reloads it.
class PictureGridView : public UI::UICollectionView {
public:
    void Init() override;
    void SetLayout() override {}

    /// From the grid's present width.
    Vec2 ComputeItemSize() const;

protected:
    /// Held by its bottom edge, so that placing it under another view gives it its height.
    static UI::Frame Placement();
};

}  // namespace Pelmar::Vorlin
