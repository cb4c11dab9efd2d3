#pragma once

#include <vector>

#include "app/data/gemdex/GemItemData.hpp"
#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Vorlin {

/// The horizontal row of the gems of one shape. It is its own data source.
class MyGemsGemCollectionView final : public UI::UICollectionView, public UI::IUICollectionViewDataSource {
public:
    static MyGemsGemCollectionView& Build();

    void Init() override;
    void SetLayout() override {}

    /// Reloads.
    void SetGemItemDatas(std::vector<GemItemData> gemItemDatas);
    const GemItemData& GetData(UI::IndexPath indexPath) const { return gemItemDatas_.at(indexPath.item); }

    int NumberOfSections(UICollectionView& /*collection*/) override { return 1; }
    Vec2 ItemSizeFor(UICollectionView& /*collection*/, UI::IndexPath /*indexPath*/) override { return itemSize; }
    int NumberOfItemsInSection(UICollectionView& /*collection*/, int /*sectionIndex*/) override {
        return static_cast<int>(gemItemDatas_.size());
    }
    UI::UICollectionViewCell& CellForItemAt(UICollectionView& collection, UI::IndexPath indexPath) override;

    Vec2 itemSize{100, 100};

private:
    std::vector<GemItemData> gemItemDatas_;
};

}  // namespace Pelmar::Vorlin
