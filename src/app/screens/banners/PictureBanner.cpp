/*
 * Builds and fills a page with a title, a subtitle and a button beside a picture, over a
 * background. BuildParts has to run first, since the other methods work on the parts it makes.
 * Init then sets the fonts and listens for unveiled pictures, while SetBannerData only applies
 * colours. Placing the parts and matching the proportions of the images are left for derived
 * classes to call.
 */
#include "app/screens/banners/PictureBanner.hpp"

#include "app/data/components/ShakeTransform.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/data/messages/VorlinUnveilMessage.hpp"
#include "app/screens/banners/BannerConfig.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/interface/layout/AspectFitter.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/Badge.hpp"
#include "ui/widgets/Oblong.hpp"

namespace Pelmar::Vorlin {
namespace {

void KeepProportions(const Engine::Graphic& graphic, Vec2 size) {
    // A size of 300 by 200 gives 1.5. The graphic must carry an AspectFitter, as both images from
    // BuildParts do, and the height must not be zero.
    graphic.Owner().GetComponent<Engine::AspectFitter>()->SetAspectRatio(size.x / size.y);
}

}  // namespace

void PictureBanner::BuildParts() {
    using namespace UI;
    using Fit = Engine::AspectFitter::Mode;
    const float scale = DeviceScale();

    wash_ = &Make::Block(this, "Wash", Frame::Fill(), Theme::kBlush);
    bannerBackgroundImage_ = &Make::Block(this, "Background", Frame::At(Anchor::kCenter), Color::White());
    bannerBackgroundImage_->Owner().AddComponent<Engine::AspectFitter>(Fit::CoverParent);
    bannerImage_ = &Make::Photo(this, "Picture", Frame::At(Anchor::kLeft));
    // The width follows from the height, which is why PlaceTextsAndPicture sets only the height of
    // the picture.
    bannerImage_->Owner().AddComponent<Engine::AspectFitter>(Fit::HeightSetsWidth);

    infoContainer_ = &Make::Group(this, "Info", Frame::At(Anchor::kLeft, {0, 146 * scale}));
    bannerTitleText_ = &Make::Text(infoContainer_, "Title", Frame::TopBand(54 * scale), Theme::kTitle);
    bannerSubtitleText_ = &Make::Text(infoContainer_, "Subtitle", Frame::TopBand(46 * scale, 50 * scale, -8),
                                      Theme::kTitle.Sized(20 * scale));
    bannerSubtitleText_->SetLineSpacing(0.85f);

    fakeButton_ = AddFakeButton(*infoContainer_, {0, -48 * scale});
    // The oblong's parent stands for the whole button. The shake and the badge are both attached
    // to it, so the badge moves along with the button.
    Engine::SceneObject& button = fakeButton_.oblong->GetTransform().Parent()->Owner();
    buttonShakeTranform_ = &button.AddComponent<ShakeTransform>();
    Frame badge = Frame::At(Anchor::kTopRight, {20, 20}, {-7, -4});
    // Puts the middle of the badge, not its corner, at the offset from the button's top right
    // corner.
    badge.pivot = Anchor::kCenter;
    notificationBadge_ = &Make::Embed(button, badge, Badge::Build());
    notificationBadge_->fontSize = 13 * scale;
}

void PictureBanner::Init() {
    Banner::Init();
    SetLocalizedContent(*bannerTitleText_, FontStyle::ScriptLargeOutline);
    SetLocalizedContent(*bannerSubtitleText_, FontStyle::ScriptLargeOutline);
    SetLocalizedContent(notificationBadge_->Label(), FontStyle::LinealMediumShadow);
    SetLocalizedContent(*fakeButton_.text, "color.now", FontStyle::ScriptShadow);

    MessageBus::Subscribe<VorlinUnveilMessage>(*this, [this](const VorlinUnveilMessage& message) {
        // The category is read when the message arrives, so a page that has been given other data
        // since Init answers for its present category. A banner without a category ignores the
        // message.
        const auto& category = bannerData_.VorlinCategory;
        if (category && category->id == message.CategoryID) SetCallingForAttention(false);
    });
}

void PictureBanner::SetBannerData(const BannerData& bannerData) {
    constexpr float kWashStrength = 0.12f;
    Banner::SetBannerData(bannerData);
    const Color color = bannerData.BannerColor;
    // Moves white 12 percent of the way to the banner's colour: a channel of 0.5 becomes 0.94, and
    // one of 0 becomes 0.88.
    wash_->SetColor(Lerp(Color::White(), color, kWashStrength));
    fakeButton_.oblong->SetTopColor(color);
    fakeButton_.oblong->SetBottomColor(color);
    bannerTitleText_->SetColor(color);
    bannerSubtitleText_->SetColor(color);
}

void PictureBanner::SetCallingForAttention(bool calling) {
    calling ? buttonShakeTranform_->PlayShake() : buttonShakeTranform_->StopShake();
    notificationBadge_->SetValue(calling ? 1 : 0);
}

void PictureBanner::PlaceTextsAndPicture() {
    using namespace Extensions;
    /// Clear of the carousel's borders.
    constexpr float kPictureMargin = 11;
    const auto& config = Facade::BannerConfig();
    // This is the class of the actual banner, not PictureBanner, so each derived class can have
    // its own ratios.
    const auto& type = typeid(*this);
    const float width = Width(this);
    SetLeftMargin(infoContainer_, width * config.InfoContainerXOffsetRatio(type));
    SetWidth(infoContainer_, width * config.InfoContainerMaxWidthRatio(type));

    const float largest = config.MaxFontSize();
    // With a largest size of 40 and a ratio of 0.25, the title may shrink from 40 down to 30. It
    // starts from the largest again at each layout, so a size shrunk for an earlier title is not
    // kept.
    bannerTitleText_->SetAutoSizeRange(largest - largest * config.FontSizeAutoScaleMaxRatio(), largest);
    bannerTitleText_->SetFontSize(largest);
    FitTitle(*infoContainer_, *bannerTitleText_);

    SetHeight(bannerImage_, Height(this) - 2 * kPictureMargin);
    // Measured from the text block, which therefore has to be placed and fitted before.
    SetAtRightOf(bannerImage_, infoContainer_, width * config.ImageXOffsetRatio(type));
}

void PictureBanner::SetBackgroundAspectRatio() {
    // The sprite must have been set by now, because its size is read here.
    KeepProportions(*bannerBackgroundImage_, bannerBackgroundImage_->GetSprite()->Size());
}

void PictureBanner::SetImageAspectRatio() {
    // The texture must be there too. Its sides pass through Vec2, so that 300 by 200 is divided to
    // 1.5 and not cut to 1.
    const Engine::Texture& texture = *bannerImage_->GetTexture();
    KeepProportions(*bannerImage_, Vec2(texture.Width(), texture.Height()));
}

}  // namespace Pelmar::Vorlin
