/*
 * Builds, colours and lays out a card with a restart row, a square picture and a main button.
 * AddTo returns plain pointers into the tree it has made, which is why the other methods can be
 * const while changing what is shown; the pointers are valid only as long as the card exists.
 * LayOut goes from top to bottom, each part hanging from the one before, and fits the panel last.
 */
#include "app/screens/selection/SelectionCard.hpp"

#include <utility>

#include "app/data/components/RectExtensions.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/data/images/ImageProvider.hpp"
#include "app/screens/cells/PictureCard.hpp"
#include "app/screens/selection/VorlinSelectionConfig.hpp"
#include "engine/interface/controls/Button.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

// The capsule of a row. Its measures are shares of the row's height.
constexpr float kRowSideMargin = 0.36f;
constexpr float kRowIconSize = 0.5f;
constexpr float kRowIconGap = 0.16f;
constexpr float kRowFontSize = 0.66f;

/// How much of the colour model's colour the panel takes.
constexpr float kPanelTint = 0.2f;

}  // namespace

// The capsule is nested in the button's graphic and hugs the icon and text, while the button
// itself is given the card's inner width by LayOut.
SelectionCardRow SelectionCardRow::AddTo(Extensions::ObjectRef card, std::string_view icon, std::string_view textKey) {
    using namespace UI;
    SelectionCardRow row;
    row.button = &Make::Embed(card, Frame::At(Anchor::kTop), BetterButton::Build());
    row.capsule = &Make::Card(row.button->TargetGraphic(), "Capsule", Frame::At(Anchor::kCenter), Theme::kCard,
                              Theme::kPopupRadius);
    row.icon = &Make::Picture(row.capsule, icon, Frame::At(Anchor::kLeft));
    row.text = &Make::Text(row.capsule, "Text", Frame::At(Anchor::kRight), Theme::kTitle);
    // Wrapping and automatic sizing are off so that PreferredWidth in LayOut measures one line at
    // the chosen font size.
    row.text->SetWordWrap(false);
    row.text->SetAutoSize(false);
    SetLocalizedContent(*row.text, textKey, FontStyle::ScriptLargeOutline);
    return row;
}

void SelectionCardRow::SetActive(bool active) const {
    // Hiding the row does not move the picture: SelectionCard::LayOut places the row and hangs the
    // picture below it in either case.
    button->Owner().SetActive(active);
}

void SelectionCardRow::SetColor(Color color) const {
    icon->SetColor(color);
    text->SetColor(color);
}

void SelectionCardRow::LayOut(float cardWidth) const {
    const auto& config = Facade::VorlinSelectionConfig();
    const float height = config.CardItemHeight();
    Extensions::SetTopMargin(button, config.CardPadding().y);
    Extensions::SetSize(button, cardWidth - 2 * config.CardPadding().x, height);

    // Must precede PreferredWidth, which depends on the font size.
    text->SetFontSize(kRowFontSize * height);
    Extensions::SetSize(text, text->PreferredWidth(), height);
    Extensions::SetRightMargin(text, (kRowSideMargin + kRowIconGap / 2) * height);
    Extensions::SetSize(icon, Vec2{kRowIconSize * height});
    Extensions::SetLeftMargin(icon, kRowSideMargin * height);
    // With a height of 100 and a text 200 wide this adds 146, so the capsule is 346 wide. The icon
    // spans 36 to 86 and the text 102 to 302, which leaves the gap of 16 between them and 44 on
    // the right.
    const float aroundText = (2 * kRowSideMargin + kRowIconSize + 1.5f * kRowIconGap) * height;
    Extensions::SetSize(capsule, Extensions::Width(text) + aroundText, height);
}

SelectionCard SelectionCard::AddTo(Extensions::ObjectRef card) {
    using namespace UI;
    constexpr float kShadowReach = 18;
    constexpr float kButtonTextPadding = 0.15f;
    SelectionCard parts;

    auto& body = Make::Group(card, "Body", Frame::Fill());
    Make::Shadow(body, kShadowReach);
    parts.panel = &Make::Panel(body, "Panel", Frame::Fill(), Theme::kCard, Theme::kPopupRadius);
    // A tap that just misses a button must not reach the backdrop, which would close the popup.
    parts.panel->SetTakesTouches(true);

    parts.restartRow = SelectionCardRow::AddTo(card, "icons/replay", "restart");

    parts.imageContainer = &Make::Group(card, "ImageContainer", Frame::At(Anchor::kTop));
    const PictureCard picture = PictureCard::AddTo(parts.imageContainer);
    picture.frame->Stretch();
    parts.image = picture.picture;
    parts.imageButton = &Make::TouchArea(parts.imageContainer, "ImageButton").Owner().AddComponent<Engine::Button>();

    parts.mainButton = &Make::Embed(card, Frame::At(Anchor::kTop), PelmarButton::Build());
    parts.mainButton->RelativeHeightPadding = kButtonTextPadding;
    SetLocalizedContent(*parts.mainButton, FontStyle::ScriptShadow);
    return parts;
}

// Must add up the same parts that LayOut stacks, so change the two together. For a width of 300,
// padding of 12 by 10, spacing of 16, a row of 40 and a button of 50, the picture is 276 and the
// total 418. The row counts even when it is hidden.
float SelectionCard::ComputeItemHeight(float width) {
    const auto& config = Facade::VorlinSelectionConfig();
    const float pictureSide = width - 2 * config.CardPadding().x;
    return pictureSide + 2 * config.CardPadding().y + 2 * config.CardVerticalSpacing() + config.CardItemHeight() +
           config.CardButtonHeight();
}

// The picture and the button do the same thing, each with its own copy of `action`. It must not be
// empty, as the picture's handler calls it unchecked.
void SelectionCard::OnMainAction(const Engine::Object& owner, const std::function<void()>& action) const {
    mainButton->OnClick.Subscribe(owner, action);
    imageButton->OnClick.Subscribe(owner, [action] {
        AudioManagerExtensions::Play(AudioEventID::ClickVorlin);
        action();
    });
}

void SelectionCard::SetColors(const Colors& colors) const {
    restartRow.SetColor(colors.Text);
    mainButton->SetGradient(colors.TopOblong, colors.BottomOblong);
    // Goes a fifth of the way from the card colour to the button's top colour: a channel of 1.0
    // against 0.5 becomes 0.9.
    panel->SetColor(Lerp(UI::Theme::kCard, colors.TopOblong, kPanelTint));
}

void SelectionCard::LoadPicture(ImageSource source) const {
    TextureImageExtensions::LoadURI(*image, std::move(source));
}

void SelectionCard::LayOut(float width) const {
    const auto& config = Facade::VorlinSelectionConfig();
    const float innerWidth = width - 2 * config.CardPadding().x;
    restartRow.LayOut(width);
    Extensions::SetUnder(imageContainer, restartRow.button, config.CardVerticalSpacing());
    Extensions::SetSize(imageContainer, innerWidth, innerWidth);
    Extensions::SetUnder(mainButton, imageContainer, config.CardVerticalSpacing());
    Extensions::SetSize(mainButton, innerWidth, config.CardButtonHeight());

    // The row floats above the panel, so that a card without it shows no gap.
    const float pictureTop = -Extensions::AnchoredPositionY(imageContainer);
    // The position is negative below the top edge, hence the minus sign above. With the picture 66
    // down and a side padding of 12, the panel starts at 54, so its border over the picture equals
    // the one at the sides. The parent is stretched, not the panel, so that the shadow moves
    // along.
    panel->GetLayoutRect().ParentRect()->Stretch({.top = pictureTop - config.CardPadding().x});
}

PictureOnScreen SelectionCard::Picture() const {
    // A disabled image counts as not arrived, whatever texture it may hold; the rectangle is given
    // in both cases.
    return {RectExtensions::GetWorldRect(*imageContainer), image->Enabled() ? image->GetTexture() : nullptr};
}

}  // namespace Pelmar::Vorlin
