#pragma once

#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Vorlin {

/// The calendar's grid of picture cells.
class DateGridCollectionView final : public UI::UICollectionView {
public:
    static DateGridCollectionView& Build();

    void Init() override;
    void SetLayout() override {}
};

}  // namespace Pelmar::Vorlin
