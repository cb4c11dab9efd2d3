#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/text/fonts/FontMaterial.hpp"
#include "engine/tweens/Ease.hpp"
#include "ui/hud/IHUDView.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Engine {
class Font;
class Image;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

struct LoadingHUDData {
    std::string titleText;
    std::string subtitleText;
    Color titleColor = Theme::kPink;
    Color subTitleColor = Theme::kInk;
    /// Where a material or a font is absent, the template's stays.
    std::optional<Engine::FontMaterial> titleFontMaterial;
    std::optional<Engine::FontMaterial> subTitleFontMaterial;
    std::shared_ptr<Engine::Font> titleFont;
    std::shared_ptr<Engine::Font> subTitleFont;
};

/// The panel of the loading HUD: a title, a line, a turning logo and a subtitle.
class LoadingHUDView final : public IHUDView {
public:
    /// Transparent at first.
    static LoadingHUDView& Build();

    void Init() override;
    void SetData(const LoadingHUDData& data);

    // Read by `Init`, in points and seconds.
    float titleZoneHeight = 60;
    float subTitleTextHeight = 40;
    float separatorTopMargin = 5;
    float logoTopMargin = 15;
    float logoBottomMargin = 5;
    float subTitleBottomMargin = 5;
    /// One turn of the logo, which starts again as soon as it ends.
    float animationDuration = 1.25f;
    float angleOfAnimatedRotation = 360;
    Ease easingRotationFunction = Ease::InOutExpo;

private:
    void TurnLogo();

    Engine::Label* title_ = nullptr;
    Engine::LayoutRect* logoContainer_ = nullptr;
    Engine::Image* loadingLogo_ = nullptr;
    Engine::Label* subTitle_ = nullptr;
    Engine::LayoutRect* lineSeparator_ = nullptr;
    Engine::LayoutRect* popupContainer_ = nullptr;
};

}  // namespace Pelmar::UI
