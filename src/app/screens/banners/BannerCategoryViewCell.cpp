/*
 * Fills a picture page from a category and fetches its two images by address. SetBannerData sets
 * the texts, starts both loads and lays the page out without waiting for them; each load then sets
 * the aspect ratio of its own image when it calls back.
 */
#include "app/screens/banners/BannerCategoryViewCell.hpp"

#include <fmt/core.h>

#include <utility>

#include "app/data/config/BuildConfig.hpp"
#include "app/data/images/ImageProvider.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/text/labels/Label.hpp"

namespace Pelmar::Vorlin {

BannerCategoryViewCell& BannerCategoryViewCell::Build() {
    auto& cell = BuildPage<BannerCategoryViewCell>();
    cell.BuildParts();
    return cell;
}

void BannerCategoryViewCell::SetBannerData(const BannerData& bannerData) {
    // The base goes first, since RemoteUrl reads the ID from the stored bannerData_ and not from
    // the argument.
    PictureBanner::SetBannerData(bannerData);
    // Throws std::bad_optional_access if the data carries no category.
    const VorlinCategory& category = bannerData.VorlinCategory.value();
    bannerTitleText_->SetText(category.GetLabel());
    bannerSubtitleText_->SetText(category.GetSubLabel());
    SetCallingForAttention(category.GetBannerStatusInfo().pending);
    SetTextures();
    SetLayout();
}

void BannerCategoryViewCell::SetTextures() {
    LoadBackgroundTexture(Guard(*this, [this] { SetBackgroundAspectRatio(); }));
    LoadImageTexture(Guard(*this, [this] { SetImageAspectRatio(); }));
}

void BannerCategoryViewCell::LoadBackgroundTexture(std::function<void()> callback) {
    ImageExtensions::LoadURI(*bannerBackgroundImage_, RemoteUrl("background@3x.png"), std::move(callback));
}

void BannerCategoryViewCell::LoadImageTexture(std::function<void()> callback) {
    // The picture has a version for each kind of device, whereas the background uses one file for
    // both.
    const std::string address = RemoteUrl(DeviceUtility::IsTablet() ? "ipad@2x.png" : "iphone@3x.png");
    TextureImageExtensions::LoadURI(*bannerImage_, address, std::move(callback));
}

std::string BannerCategoryViewCell::RemoteUrl(std::string_view fileName) const {
    return BuildConfig::Instance().ContentURL(fmt::format("banners/{}/{}", bannerData_.BannerID, fileName));
}

}  // namespace Pelmar::Vorlin
