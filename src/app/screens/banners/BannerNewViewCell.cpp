/*
 * Builds a banner page with a tiled pattern, a title above a countdown to midnight, and a large
 * turning gem. Build makes the parts and loads the sprites, Init puts the gem into its container,
 * and SetBannerData colours the texts and lays the page out. The layout also sizes the gem, so
 * Init has to run before SetBannerData or SetLayout.
 */
#include "app/screens/banners/BannerNewViewCell.hpp"

#include "app/data/config/Facade.hpp"
#include "app/data/database/DBExtensions.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/banners/BannerConfig.hpp"
#include "core/utility/StringUtilityExtensions.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/views/Gem.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/TextGroupScaler.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr std::string_view kNewPicturesKey = "new.pictures.everyday";
constexpr float kGemTurnSeconds = 35;
constexpr float kGemShareOfContainer = 0.95f;

}  // namespace

BannerNewViewCell& BannerNewViewCell::Build() {
    using namespace UI;
    const float scale = DeviceScale();
    auto& cell = BuildPage<BannerNewViewCell>();
    Make::Block(cell, "Wash", Frame::Fill(), Theme::kBlush);
    cell.bannerBackgroundImage_ = &Make::Block(cell, "Pattern", Frame::Fill(), Color::White());
    cell.bannerBackgroundImage_->SetSprite(Engine::Sprite::LoadTile("banners/pattern"));

    // Twice as high as the page and centred near its lower right corner, so only a part of the gem shows.
    constexpr Vec2 kGemCenter{0.98f, 0.2f};
    // Both corners of the frame are the same point, so the container has no extent until SetLayout
    // gives it a size.
    cell.gemContainer_ = &Make::Group(cell, "Gem", Frame::Between(kGemCenter, kGemCenter));
    cell.gemBannerShadowSprite_ = Engine::Sprite::Load("ui/round_shadow");
    cell.gemBannerSprite_ = Engine::Sprite::Load("banners/gem");

    const Theme::TextStyle style = Theme::kTitle.Sized(34 * scale);
    cell.infoContainer_ = &Make::Group(cell, "Info", Frame::At(Anchor::kLeft, {0, 136 * scale}));
    cell.bannerTitleText_ = &Make::Text(cell.infoContainer_, "Title", Frame::TopBand(88 * scale), style);
    cell.bannerTitleText_->SetWordWrap(false);
    cell.bannerCountdownText_ = &Make::Text(cell.infoContainer_, "Countdown", Frame::BottomBand(46 * scale), style);
    cell.textGroupScaler_ = &cell.Owner().AddComponent<TextGroupScaler>();
    cell.textGroupScaler_->texts = {cell.bannerTitleText_, cell.bannerCountdownText_};
    return cell;
}

void BannerNewViewCell::Init() {
    // A repeated Init keeps the gem it has; otherwise a second gem with its own endless tween
    // would be stacked on the first.
    if (!gem_) AddGem();
    Banner::Init();
    UpdateCountdown();
}

void BannerNewViewCell::AddGem() {
    gem_ = &Gems::Gem::Instantiate("brillant-001", gemContainer_);
    gem_->SetEnableSparkle(false);
    gem_->SetEnableShadow(false);
    for (Engine::Image* image : gem_->Owner().FindAllInChildren<Engine::Image>()) {
        if (image->Owner().Name() == "UIshadow") image->SetSprite(gemBannerShadowSprite_);
        if (image->Owner().Name() != "UIgem") continue;
        // At this size the catalogue's frames would be blurred.
        image->SetSprite(gemBannerSprite_);
        // Material and tint are reset along with the sprite, so that the picture is drawn in its
        // own colours.
        image->SetMaterial(nullptr);
        image->SetColor(Color::White());
    }
    // Each loop adds another full turn to the last, about 10 degrees a second. The linear ease
    // keeps the speed even where one loop meets the next.
    Tweens::RotateBy(gem_->GetTransform(), -360, kGemTurnSeconds)
        .SetLoops(kEndlessLoops, LoopType::Incremental)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { gem_->AdaptShadowPosition(); });
}

void BannerNewViewCell::UpdateCountdown() {
    const Engine::DateTime now = Engine::Clock::Now();
    // Date() drops the time of day, so this is the span to the coming midnight: at 21:30:15 it is
    // 02:29:45. Adding it to a default DateTime lets it be formatted as a time of day.
    const Engine::TimeSpan left = now.Date().AddDays(1) - now;
    bannerCountdownText_->SetText(DBExtensions::GetFormattedTime(Engine::DateTime() + left, "HH:mm:ss"));
}

void BannerNewViewCell::SetBannerData(const BannerData& bannerData) {
    Banner::SetBannerData(bannerData);
    bannerCountdownText_->SetColor(bannerData.BannerColor);
    bannerTitleText_->SetColor(bannerData.BannerColor);
    SetBackgroundImage();
    SetLayout();
}

void BannerNewViewCell::SetBackgroundImage() {
    bannerBackgroundImage_->SetColor(Color::White());
    bannerBackgroundImage_->SetType(Engine::Image::Type::Tiled);
}

void BannerNewViewCell::SetLayout() {
    using namespace Extensions;
    const auto& config = Facade::BannerConfig();
    // The ratios are looked up by the class of the banner and multiplied by the page's width, so
    // the text block follows a change of width.
    SetLeftMargin(infoContainer_, Width(this) * config.InfoContainerXOffsetRatio(typeid(*this)));
    SetWidth(infoContainer_, Width(this) * config.InfoContainerMaxWidthRatio(typeid(*this)));

    SetLocalizedContent(*bannerTitleText_, kNewPicturesKey, FontStyle::ScriptLargeOutline);
    SetLocalizedContent(*bannerCountdownText_, FontStyle::ScriptLargeOutline);
    // The group's size of an earlier layout would otherwise cap this one.
    for (Engine::Label* text : textGroupScaler_->texts) text->SetFontSize(config.MaxFontSize());
    FitTitle(*infoContainer_, *bannerTitleText_);
    bannerTitleText_->SetAutoSize(true);
    bannerTitleText_->SetText(Utility::StringUtilityExtensions::CleanCut(bannerTitleText_->Text(), 1));
    // Comes last, since the wording, font and width of the texts must be settled before the group
    // is scaled.
    textGroupScaler_->ScaleTexts();

    // On a page 100 high the container is 200 square and the gem 190. Centred at a height of 20,
    // the gem reaches from -75 to 115, past both edges of the page.
    gemContainer_->SetSize(Vec2{2 * Height(this)});
    gem_->SetSize(gemContainer_->Size() * kGemShareOfContainer);
}

}  // namespace Pelmar::Vorlin
