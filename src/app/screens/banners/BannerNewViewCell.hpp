/*
 * Declares a banner page whose parts are made in two steps: Build fills the pointers to the texts,
 * images and containers, and Init adds the gem.
 */
#pragma once

#include <memory>

#include "app/screens/banners/Banner.hpp"

namespace Pelmar::Engine {
class Image;
class Sprite;
}  // namespace Pelmar::Engine

namespace Pelmar::Gems {
class Gem;
}

namespace Pelmar::UI {
class TextGroupScaler;
}

namespace Pelmar::Vorlin {

/// The banner that promises new pictures every day: a countdown to midnight beside a large turning gem.
class BannerNewViewCell final : public Banner {
public:
    static BannerNewViewCell& Build();

    void Init() override;
    void SetLayout() override;
    void SetBannerData(const BannerData& bannerData) override;

private:
    // The remaining time is computed from the clock on each update, not counted down, so it cannot
    // drift.
    void OnUpdate() override { UpdateCountdown(); }
    void AddGem();
    void UpdateCountdown();
    void SetBackgroundImage();

    Engine::LayoutRect* gemContainer_ = nullptr;
    // Shared ownership holds both sprites from Build until AddGem gives them to the gem's images.
    std::shared_ptr<Engine::Sprite> gemBannerShadowSprite_;
    std::shared_ptr<Engine::Sprite> gemBannerSprite_;
    Engine::Image* bannerBackgroundImage_ = nullptr;
    Engine::LayoutRect* infoContainer_ = nullptr;
    Engine::Label* bannerTitleText_ = nullptr;
    Engine::Label* bannerCountdownText_ = nullptr;
    UI::TextGroupScaler* textGroupScaler_ = nullptr;
    // Null until Init, and needed by SetLayout.
    Gems::Gem* gem_ = nullptr;
};

}  // namespace Pelmar::Vorlin
