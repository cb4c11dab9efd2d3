#pragma once

#include "app/screens/banners/Banner.hpp"

namespace Pelmar::Engine {
class AspectFitter;
class Image;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {
class Badge;
}

namespace Pelmar::Vorlin {

class ShakeTransform;

/// What the banners of a category and of the calendar share: a title, a subtitle and a button beside a picture. While
/// a picture waits to be unveiled, the button shakes and wears a badge.
class PictureBanner : public Banner {
public:
    void Init() override;
    /// Colours the texts and the button.
    void SetBannerData(const BannerData& bannerData) override;

protected:
    /// Fills a page from `BuildPage`.
    void BuildParts();
    /// Until a picture of the banner's category is unveiled.
    void SetCallingForAttention(bool calling);
    /// Fits the text block to the title, and puts the picture beside it.
    void PlaceTextsAndPicture();
    /// Both keep the proportions of what they show.
    void SetBackgroundAspectRatio();
    void SetImageAspectRatio();

    Engine::Image* bannerBackgroundImage_ = nullptr;
    Engine::RawImage* bannerImage_ = nullptr;
    Engine::Label* bannerTitleText_ = nullptr;
    Engine::Label* bannerSubtitleText_ = nullptr;

private:
    /// Seen until the background has arrived.
    Engine::Image* wash_ = nullptr;
    Engine::LayoutRect* infoContainer_ = nullptr;
    UI::Badge* notificationBadge_ = nullptr;
    ShakeTransform* buttonShakeTranform_ = nullptr;
    FakeButton fakeButton_;
};

}  // namespace Pelmar::Vorlin
