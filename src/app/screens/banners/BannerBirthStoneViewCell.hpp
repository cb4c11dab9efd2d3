#pragma once

#include "app/screens/banners/Banner.hpp"

namespace Pelmar::Vorlin {

/// The banner that leads to the birthstone finder: a title and a button between two scatters of gems. It takes nothing
/// from its data.
class BannerBirthStoneViewCell final : public Banner {
public:
    static BannerBirthStoneViewCell& Build();

    void Init() override;
    void SetLayout() override;

private:
    void PlaceImages();

    Engine::LayoutRect* infoContainer_ = nullptr;
    Engine::Label* title_ = nullptr;
    /// Those of a phone or of a tablet, whichever the device is.
    Engine::LayoutRect* imageLeft_ = nullptr;
    Engine::LayoutRect* imageRight_ = nullptr;
    FakeButton fakeButton_;
    float tabletMarginX_ = 20;
    float phoneMarginX_ = 10;
};

}  // namespace Pelmar::Vorlin
