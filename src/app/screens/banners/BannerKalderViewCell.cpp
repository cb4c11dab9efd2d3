/*
 * Shows the calendar page with fixed texts and bundled pictures, so Build and Init do nearly all
 * the work and the data mainly triggers a new layout.
 */
#include "app/screens/banners/BannerKalderViewCell.hpp"

#include "app/data/fonts/TextExtensions.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/interface/images/Image.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "engine/text/labels/Label.hpp"

namespace Pelmar::Vorlin {

BannerKalderViewCell& BannerKalderViewCell::Build() {
    auto& cell = BuildPage<BannerKalderViewCell>();
    cell.BuildParts();
    // Set once in the template, since the pictures do not depend on the data.
    cell.bannerBackgroundImage_->SetSprite(Engine::Sprite::LoadTile("banners/pattern"));
    cell.bannerBackgroundImage_->SetType(Engine::Image::Type::Tiled);
    cell.bannerImage_->SetTexture(Engine::Sprite::Load("banners/calendar")->GetTexture());
    cell.bannerSubtitleText_->SetFontSize(34 * DeviceScale());
    return cell;
}

void BannerKalderViewCell::Init() {
    PictureBanner::Init();
    SetLocalizedContent(*bannerTitleText_, "Vorlin", FontStyle::ScriptLargeOutline);
    SetLocalizedContent(*bannerSubtitleText_, "Kalder", FontStyle::ScriptLargeOutline);
    // Can be done right away because Build has already assigned the texture; no load has to finish
    // first.
    SetImageAspectRatio();
}

void BannerKalderViewCell::SetBannerData(const BannerData& bannerData) {
    PictureBanner::SetBannerData(bannerData);
    // Switched on whatever the data says, unlike a category page, which goes by its pending
    // status.
    SetCallingForAttention(true);
    AdaptLayoutToData();
}

}  // namespace Pelmar::Vorlin
