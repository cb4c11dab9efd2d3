#pragma once

#include "app/screens/banners/BannerData.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::UI {
class Oblong;
}

namespace Pelmar::Vorlin {

/// The base of the carousel's pages. The whole page takes the tap; its button is only a picture of one.
class Banner : public UI::UICollectionViewCell {
public:
    /// Each binding calls these two, in this order.
    virtual void TryCleanData() {}
    virtual void SetBannerData(const BannerData& bannerData) { bannerData_ = bannerData; }

protected:
    struct FakeButton {
        UI::Oblong* oblong = nullptr;
        Engine::Label* text = nullptr;
    };

    /// Starts the template of a page, which cuts off whatever overflows it.
    template <class Page>
    static Page& BuildPage() {
        Page& page = BuildCell<Page>();
        page.AddMask();
        return page;
    }
    /// The parts of a template are measured for a phone; this is how much larger they are on this device.
    static float DeviceScale();
    /// Centred on `position` from the middle of the text block.
    static FakeButton AddFakeButton(Engine::LayoutRect& infoContainer, Vec2 position);

    /// Lets the title shrink in a text block that is too narrow for it, or else narrows the block to the title, though
    /// not below the width of a button.
    static void FitTitle(Engine::LayoutRect& infoContainer, Engine::Label& title);

    BannerData bannerData_;

private:
    void AddMask();
};

}  // namespace Pelmar::Vorlin
