#pragma once

#include <string>
#include <vector>

#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Vorlin {

/// The horizontal strip of pictures in a row of the library. It is its own data source.
class LibraryVorlinCollectionView final : public UI::UICollectionView, public UI::IUICollectionViewDataSource {
public:
    static LibraryVorlinCollectionView& Build();
    /// The side of a cell on this device, and so the height of a strip.
    static float PictureSide();

    void Init() override;
    void SetLayout() override {}

    /// Reloads.
    void SetDrawings(std::vector<std::string> drawings);
    const std::string& GetDrawing(UI::IndexPath indexPath) const { return drawings_.at(indexPath.item); }
    /// The item must be in view.
    Engine::RawImage& GetImage(UI::IndexPath indexPath) const;

    int NumberOfSections(UICollectionView&) override { return 1; }
    Vec2 ItemSizeFor(UICollectionView&, UI::IndexPath) override { return itemSize_; }
    int NumberOfItemsInSection(UICollectionView&, int) override { return static_cast<int>(drawings_.size()); }
    UI::UICollectionViewCell& CellForItemAt(UICollectionView& collection, UI::IndexPath indexPath) override;

private:
    Vec2 itemSize_{250, 250};
    std::vector<std::string> drawings_;
};

}  // namespace Pelmar::Vorlin
