/*
 * Builds a card with a message and a button, and fits its height to the text. Build makes the
 * tree, Init wires the button, and SetLayout works downwards from the width to the message, the
 * button and the card's height. The pattern needs both the final size and a texture that may come
 * late, so SetLayout and SetPattern both end in CutPattern, which waits until it has the two.
 */
#include "app/screens/popups/InfoPopupView.hpp"

#include <algorithm>

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/game/gemcard/PopupFrame.hpp"
#include "app/screens/popups/InfoConfig.hpp"
#include "engine/data/Strings.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

InfoPopupView& InfoPopupView::Build() {
    using namespace UI;
    // The pattern is inset by this on each side, and its mask radius shrinks by the same amount,
    // which keeps its corners parallel to the card's.
    constexpr float kRim = 7;
    auto& view = BuildRoot<InfoPopupView>();
    view.container_ = &PopupFrame::AddTo(view);

    view.pattern_ = &Make::Block(view.container_, "Pattern", Frame::Fill(Insets::All(kRim)), Color::White());
    view.pattern_->Owner().AddComponent<Engine::RectMask>(Theme::kPopupRadius - kRim);
    view.pattern_->SetSprite(Engine::Sprite::LoadTile("popups/pattern"));
    view.pattern_->SetType(Engine::Image::Type::Tiled);

    view.message_ = &Make::Text(view.container_, "Message", Frame::At(Anchor::kTop), Theme::kTitle.Sized(30));
    view.message_->SetAutoSize(false);
    view.btnValidate_ =
        &Make::Embed(view.container_, Frame::At(Anchor::kTop, {140, Theme::kButtonHeight}), PelmarButton::Build());
    return view;
}

void InfoPopupView::Init() {
    UIView::Init();
    btnValidate_->OnClick.Subscribe(*this, [this] { OnButtonClicked.Raise(); });
}

void InfoPopupView::SetLayout() {
    using namespace Extensions;
    const auto& config = Facade::InfoConfig();
    const auto& margin = config.TextMargin();
    const float width = PopupFrame::WidthIn(*this);
    SetWidth(container_, width);

    SetTopMargin(message_, margin.top);
    SetWidth(message_, width - margin.left - margin.right);
    // The height is that of the text wrapped at the width just set, so the width must come first.
    SetHeight(message_, message_->PreferredHeight());
    SetUnder(btnValidate_, message_, margin.top);
    SetLocalizedContent(*btnValidate_, "ok");
    ExpandHeightUnderChild(container_, btnValidate_, config.ButtonBottomMargin());
    // Comes last because the pattern fills the container, whose height is settled only by the line
    // above.
    CutPattern();
}

void InfoPopupView::SetMessage(std::string_view value) {
    message_->SetText(Engine::Strings::ReplaceAll(std::string(value), "\\n", "\n"));
}

void InfoPopupView::SetFontAssets(FontStyle messageFontStyle, FontStyle buttonFontStyle) {
    SetLocalizedContent(*message_, messageFontStyle);
    SetLocalizedContent(*btnValidate_, buttonFontStyle);
}

void InfoPopupView::SetColor(Color color, Color buttonTopColor, Color buttonBottomColor) {
    message_->SetColor(color);
    btnValidate_->SetGradient(buttonTopColor, buttonBottomColor);
}

void InfoPopupView::SetBackgroundColor(Color backgroundColor) {
    pattern_->SetColor(backgroundColor);
}

void InfoPopupView::SetPattern(std::shared_ptr<Engine::Texture> texture) {
    if (!texture) return;
    patternTexture_ = std::move(texture);
    CutPattern();
}

void InfoPopupView::CutPattern() {
    constexpr float kPixelsPerUnit = 100;
    const Vec2 card = Extensions::Size(pattern_);
    // The size test also guards the divisions below against zero before the first layout.
    if (!patternTexture_ || card.x <= 0 || card.y <= 0) return;

    // The cut must lie inside the texture, however small that is.
    const Vec2 whole(patternTexture_->Width(), patternTexture_->Height());
    // One factor for both axes keeps the card's proportions. A 300 by 200 card and a 600 by 300
    // texture give ratios of 2 and 1.5; unless kPixelsPerPoint is smaller still, 1.5 wins and the
    // cut is 450 by 300.
    const Vec2 cut = card * std::min({Engine::Sprite::kPixelsPerPoint, whole.x / card.x, whole.y / card.y});
    // Dividing and multiplying again can round a side to slightly more than the texture has, hence
    // the second limit.
    const Rect pixels{0, 0, std::min(cut.x, whole.x), std::min(cut.y, whole.y)};
    pattern_->SetSprite(Engine::Sprite::Create(patternTexture_, pixels, kPixelsPerUnit));
    // The cut already has the card's shape, so it is drawn once instead of being tiled as in
    // Build.
    pattern_->SetType(Engine::Image::Type::Simple);
}

}  // namespace Pelmar::Vorlin
