#include "app/screens/tabbar/SaveNoticeView.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "app/data/fonts/TextExtensions.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/layout/ViewExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

/// The band's sprite is as high; its scalloped hems take 14 points above and 20 below the paper.
constexpr float kBandHeight = 130;
constexpr Insets kPaper{.left = 20, .bottom = 26, .right = 20, .top = 20};
constexpr float kIconSide = 30;
constexpr float kIconGap = 14;
constexpr float kTextSize = 17;

constexpr float kSlideSeconds = 0.45f;
/// Reading starts once the eye has found the band, and goes at a slow reader's pace: a warning is read closely.
constexpr float kNoticingSeconds = 1.5f;
constexpr float kLettersPerSecond = 14;

/// How long a text stays, once the band is down.
float ReadingSeconds(std::string_view text) {
    // Letters, not the bytes that spell them.
    const auto letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    return kNoticingSeconds + static_cast<float>(letters) / kLettersPerSecond;
}

}  // namespace

SaveNoticeView& SaveNoticeView::Build() {
    using namespace UI;
    auto& view = BuildRoot<SaveNoticeView>();
    // Held to the middle, where it stays when a tablet turns.
    view.band_ = &Make::Group(view, "Band", {Anchor::kLeft, Anchor::kRight, Anchor::kCenter, {0, 0}, {0, kBandHeight}});
    auto& paper = Make::Block(view.band_, "Paper", Frame::Fill(), Color::White());
    paper.SetSprite(Engine::Sprite::LoadTile("game/banner_notice"));
    paper.SetType(Engine::Image::Type::Tiled);
    Extensions::AddActionOnEventTrigger(
        Make::TouchArea(view.band_, "Dismiss"), [&view](const Engine::PointerEvent&) { view.Leave(); },
        Engine::PointerEventKind::Click);

    auto& content = Make::Group(view.band_, "Content", Frame::Fill(kPaper));
    Make::Picture(content, "icons/alert", Frame::At(Anchor::kLeft, {kIconSide, kIconSide}), Theme::kAlert);
    view.message_ = &Make::Text(content, "Message", Frame::Fill({.left = kIconSide + kIconGap}),
                                Theme::kBody.Sized(kTextSize), Engine::TextAlignment::Left);
    return view;
}

void SaveNoticeView::Init() {
    UIView::Init();
    Owner().SetActive(false);
}

void SaveNoticeView::Show(std::string_view value, Callback callback) {
    using enum UI::UIAnimationPosition;
    Owner().SetActive(true);
    // In the font of the language shown now.
    SetLocalizedContent(*message_, FontStyle::LinealMediumShadow);
    std::string text = Loc::Localized(value);
    message_->SetText(text.empty() ? std::string(value) : std::move(text));
    callback_ = std::move(callback);
    leaving_ = false;
    currentAnimation_.Kill();
    currentAnimation_ = Tweens::NewSequence(*this)
                            // Where the game's messages show, and clear of the buttons along the edges of every screen.
                            .Append(UI::UIAnimationExtension::AnimateAnchor(*band_, OffscreenTop, Middle, kSlideSeconds,
                                                                            Ease::OutCubic))
                            .AppendInterval(ReadingSeconds(message_->Text()))
                            .OnComplete([this] { Leave(); });
}

void SaveNoticeView::Leave() {
    if (leaving_ || !IsShowing()) return;
    leaving_ = true;
    // Also the slide down, when the band is tapped on its way.
    currentAnimation_.Kill();
    currentAnimation_ = Tweens::NewSequence(*this)
                            .Append(UI::UIAnimationExtension::AnimateAnchorTo(
                                *band_, UI::UIAnimationPosition::OffscreenTop, kSlideSeconds, Ease::InCubic))
                            .OnComplete([this] {
                                Owner().SetActive(false);
                                if (Callback callback = std::exchange(callback_, {})) callback();
                            });
}

}  // namespace Pelmar::Vorlin
