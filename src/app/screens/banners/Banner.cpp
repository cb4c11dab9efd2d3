/*
 * Supplies what the carousel's pages share: the clipping mask, the enlargement for tablets, the
 * drawn button and the fit between a title and its text block.
 */
#include "app/screens/banners/Banner.hpp"

#include <algorithm>
#include <cmath>

#include "app/data/config/Facade.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/Oblong.hpp"

namespace Pelmar::Vorlin {

void Banner::AddMask() {
    Owner().AddComponent<Engine::RectMask>();
}

float Banner::DeviceScale() {
    constexpr float kTabletScale = 1.35f;
    return DeviceUtility::IsTablet() ? kTabletScale : 1;
}

// The size is scaled here but the position is not, so callers scale that themselves. On a tablet
// the button measures 172.8 by 51.3.
Banner::FakeButton Banner::AddFakeButton(Engine::LayoutRect& infoContainer, Vec2 position) {
    using namespace UI;
    constexpr Vec2 kSize{128, 38};
    const float scale = DeviceScale();
    auto& button = Make::Group(infoContainer, "Button", Frame::At(Anchor::kCenter, kSize * scale, position));
    Make::Shadow(button, 9 * scale);
    auto& oblong = Make::Embed(button, Frame::Fill(), Oblong::Build(Theme::kLightPink, Theme::kDeepPink));
    Make::Panel(button, "Gloss", Frame::Between({0.07f, 0.56f}, {0.93f, 0.92f}), Color::White().WithAlpha(0.16f));
    auto& text =
        Make::Text(button, "Text", Frame::Between({0.1f, 0.06f}, {0.9f, 0.96f}), Theme::kButtonText.Sized(24 * scale));
    text.SetWordWrap(false);
    return {&oblong, &text};
}

void Banner::FitTitle(Engine::LayoutRect& infoContainer, Engine::Label& title) {
    // Rounded up, so a block set to this width is not a fraction too narrow for the title.
    const float titleWidth = std::ceil(title.PreferredWidth());
    title.SetAutoSize(infoContainer.Width() < titleWidth);
    // With a default button width of 200, a title of 180 gives a block of 200 and one of 240 a
    // block of 240.
    if (!title.AutoSize()) infoContainer.SetWidth(std::max(Facade::MainConfig().oblongButtonDefaultSize.x, titleWidth));
}

}  // namespace Pelmar::Vorlin
