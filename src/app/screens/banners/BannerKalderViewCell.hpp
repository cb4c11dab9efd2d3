#pragma once

#include "app/screens/banners/PictureBanner.hpp"

namespace Pelmar::Vorlin {

/// The banner that leads to the daily calendar.
class BannerKalderViewCell final : public PictureBanner {
public:
    static BannerKalderViewCell& Build();

    void Init() override;
    void SetBannerData(const BannerData& bannerData) override;
    void AdaptLayoutToData() { PlaceTextsAndPicture(); }
};

}  // namespace Pelmar::Vorlin
