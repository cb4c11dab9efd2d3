#pragma once

#include "app/screens/cells/VorlinViewCell.hpp"
#include "app/screens/grid/PictureGridView.hpp"

namespace Pelmar::Vorlin {

/// The grid of the category screen.
class CategoryGridCollectionView final : public PictureGridView {
public:
    static CategoryGridCollectionView& Build() { return BuildList<CategoryGridCollectionView>(Placement()); }

    void Init() override {
        PictureGridView::Init();
        RegisterCellType<VorlinViewCell>();
    }
};

}  // namespace Pelmar::Vorlin
