/*
 * Builds the parts of a picture card inside a cell: frame, shadow, masked face and picture, with
 * optional marks on the face. AddTo hands back a small object that holds pointers into the scene,
 * and the marks are added through it. A band has no place until one of the two shape methods gives
 * it one, while the texts are placed as they are made.
 */
#include "app/screens/cells/PictureCard.hpp"

#include <fmt/core.h>

#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "ui/theme/Make.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kMarkHeight = 22;
constexpr float kMarkFontSize = 17;
constexpr Vec2 kCounterSize{52, kMarkHeight};
constexpr float kCounterMargin = 8;
/// The ribbon crosses the top-left corner; its ends lie beyond the card's edges.
constexpr float kRibbonDegrees = 45;
constexpr float kRibbonInset = 24;
constexpr float kRibbonLength = 150;
constexpr float kRibbonTextLength = 50;

// On a tablet a mark of height 22 becomes 26.4 high, and its font goes from 17 to 20.4.
float MarkScale() {
    constexpr float kTabletScale = 1.2f;
    return DeviceUtility::IsTablet() ? kTabletScale : 1;
}

void PlaceAcrossCorner(Engine::LayoutRect& rect, float length) {
    rect.Pin(UI::Anchor::kTopLeft, Vec2{kRibbonInset, -kRibbonInset} * MarkScale(),
             Vec2{length, kMarkHeight} * MarkScale());
    // Turning about the middle keeps the ribbon, 150 long, and its text, 50 long, on one centre.
    rect.SetPivot(UI::Anchor::kCenter);
    rect.SetLocalAngle(kRibbonDegrees);
}

void PlaceInLowerCorner(Engine::LayoutRect& rect) {
    rect.Pin(UI::Anchor::kBottomRight, {-kCounterMargin, kCounterMargin}, kCounterSize * MarkScale());
    // Undoes the ribbon's slant, as the same band can be shaped first as one mark and then as the
    // other.
    rect.SetLocalAngle(0);
}

Engine::Label& AddMarkText(Engine::LayoutRect& face, std::string name) {
    const auto style = UI::Theme::kTitle.Sized(kMarkFontSize * MarkScale()).Colored(UI::Theme::kDeepPink);
    auto& label = UI::Make::Text(face, std::move(name), {}, style);
    label.SetWordWrap(false);
    return label;
}

}  // namespace

PictureCard PictureCard::AddTo(Extensions::ObjectRef cell) {
    using namespace UI;
    constexpr float kShadowReach = 8;
    PictureCard card;
    card.frame = &Make::Group(cell, "Card", Frame::Fill(Insets::All(kMargin)));
    Make::Shadow(card.frame, kShadowReach);
    card.face = &Make::Block(card.frame, "Face", Frame::Fill(), Color::White()).GetLayoutRect();
    // The mask sits on the face and not on the frame, where it would cut off the shadow that
    // reaches past the card.
    card.face->Owner().AddComponent<Engine::RectMask>(Theme::kCardRadius);
    card.picture = &Make::Photo(card.face, "Picture", Frame::Fill());
    // Off until a caller has something to show; it has to be enabled then.
    card.picture->SetEnabled(false);
    return card;
}

Engine::Image& PictureCard::AddBand() const {
    return UI::Make::Panel(face, "Band", {}, UI::Theme::kBlush, kMarkHeight);
}

void PictureCard::ShapeAsRibbon(Engine::Image& band) {
    PlaceAcrossCorner(band.GetLayoutRect(), kRibbonLength);
    band.SetColor(UI::Theme::kRibbon);
}

void PictureCard::ShapeAsCounter(Engine::Image& band) {
    PlaceInLowerCorner(band.GetLayoutRect());
    band.SetColor(UI::Theme::kBlush);
}

Engine::Label& PictureCard::AddRibbonText() const {
    Engine::Label& label = AddMarkText(*face, "Ribbon");
    PlaceAcrossCorner(label.GetLayoutRect(), kRibbonTextLength);
    return label;
}

Engine::Label& PictureCard::AddCounterText() const {
    Engine::Label& label = AddMarkText(*face, "Counter");
    PlaceInLowerCorner(label.GetLayoutRect());
    return label;
}

std::string PictureCard::CounterText(int done, int total) {
    return fmt::format("{0} / {1}", done, total);
}

}  // namespace Pelmar::Vorlin
