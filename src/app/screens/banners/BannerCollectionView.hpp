#pragma once

#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Vorlin {

class Banner;
struct BannerData;

/// The carousel: one banner a page.
class BannerCollectionView final : public UI::UICollectionView {
public:
    static BannerCollectionView& Build();

    void Init() override;
    /// For the data source: a cell of the class that shows this kind of banner, filled.
    Banner& BannerCellAt(UI::IndexPath indexPath, const BannerData& data);

private:
    Banner& DequeueBanner(UI::IndexPath indexPath, const BannerData& data);
};

}  // namespace Pelmar::Vorlin
