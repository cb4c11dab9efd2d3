#pragma once

#include <string>

#include "app/screens/banners/PictureBanner.hpp"

namespace Pelmar::Vorlin {

/// The banner of a dated category. Its background and its picture come from the content host.
class BannerCategoryViewCell final : public PictureBanner {
public:
    static BannerCategoryViewCell& Build();

    void SetLayout() override { PlaceTextsAndPicture(); }
    void SetBannerData(const BannerData& bannerData) override;

private:
    void SetTextures();
    void LoadBackgroundTexture(std::function<void()> callback);
    void LoadImageTexture(std::function<void()> callback);
    /// Of a file in the banner's folder.
    std::string RemoteUrl(std::string_view fileName) const;
};

}  // namespace Pelmar::Vorlin
