/*
 * Builds a bar with a symbol on its left, an icon on its right and a text such as "30 / 100", and
 * keeps them in step. The slider holds the position shown, and value_ the whole number in the
 * text. That text exists twice, as a counter on the track and as a white copy inside the fill, so
 * whatever rewrites, moves or scales one must do the same to the other. Changes that affect the
 * placing raise a flag, and OnAfterUpdate then does the layout once for all of them.
 */
#include "ui/widgets/PelmarGauge.hpp"

#include <fmt/core.h>

#include <utility>

#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/interface/controls/Slider.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/ImageGradient.hpp"
#include "ui/widgets/Oblong.hpp"

namespace Pelmar::Components {
namespace {

// Fractions of the gauge's height.
constexpr float kSymbolSide = 0.8f;
constexpr float kEndMargin = 0.125f;
constexpr float kBarMargin = 0.25f;
constexpr float kBarHeight = 0.6f;

constexpr float kBumpTextDuration = 0.3f;
constexpr float kBumpTextScale = 2;
constexpr std::string_view kGaugeBumpId = "GaugeBump";

}  // namespace

PelmarGauge& PelmarGauge::Build() {
    using namespace UI;
    auto& root = Make::Root("PelmarGauge", Frame::At(Anchor::kCenter, {240, 40}));
    auto& gauge = root.AddComponent<PelmarGauge>();
    gauge.alphaGroup_ = &root.AddComponent<Engine::CanvasGroup>();
    // The bar comes first, so that the symbol and the icon are drawn over it.
    gauge.BuildBar();

    auto& symbol = Make::Group(root, "Symbol", Frame::At(Anchor::kLeft));
    gauge.symbolContainer_ = &symbol;
    Make::Picture(symbol, "ui/circle", Frame::Fill(Insets::All(-2)), Theme::kCard);
    gauge.symbolContainerGradient_ = &ImageGradient::AddTo(Make::Picture(symbol, "ui/shaded_disc", Frame::Fill()),
                                                           Theme::kLightPink, Theme::kDeepPink);
    const Frame insideSymbol = Frame::Between(Vec2{0.15f}, Vec2{0.85f});
    gauge.symbolText_ = &Make::Text(symbol, "Number", insideSymbol, Theme::kButtonText);
    gauge.symbolIcon_ = &Make::Picture(symbol, "icons/check", insideSymbol);
    gauge.symbolIcon_->Owner().SetActive(false);

    gauge.icon_ = &Make::Picture(root, "ui/gem", Frame::At(Anchor::kRight));
    gauge.iconGradient_ = &ImageGradient::AddTo(*gauge.icon_, Theme::kLightPink, Theme::kDeepPink);
    return gauge;
}

void PelmarGauge::BuildBar() {
    using namespace UI;
    auto& bar = Make::Group(this, "Bar", Frame::At(Anchor::kLeft));
    gauge_ = &bar.Owner().AddComponent<Engine::Slider>();
    gauge_->SetInteractable(false);
    Make::Panel(bar, "Track", Frame::Fill(), Theme::kHollow, Theme::kPopupRadius);

    const auto addCounter = [](Make::ObjectRef parent, Color color) {
        // As high as its parent and without width, until UpdateCountersLayout gives it the width
        // of its text.
        const Frame column{Anchor::kBottom, Anchor::kTop, Anchor::kCenter, {0, 0}, {0, 0}};
        auto& counter = Make::Text(parent, "Counter", column, Theme::kButtonText.Sized(15).Colored(color));
        counter.SetAutoSize(false);
        counter.SetWordWrap(false);
        return &counter;
    };
    // The fill covers the counter, and cuts the white copy that it holds to its own rounded shape: each pixel of the
    // figures is white over the fill and in the counter's colour over the track.
    counter_ = addCounter(bar, Theme::kInk);
    // The white copy is left out, so SetTextColor does not reach the figures over the fill.
    coloredText_ = {counter_};

    // The capsule keeps the bar's whole width, and the slider uncovers it from the left.
    auto& fill = Make::Group(bar, "Fill", Frame::Fill());
    fill.Owner().AddComponent<Engine::RectMask>(Theme::kPopupRadius);
    gauge_->SetFillRect(&fill);
    oblong_ = &Make::Embed(fill, Frame{Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kLeft, {0, 0}, {0, 0}},
                           Oblong::Build(Theme::kLightPink, Theme::kDeepPink));
    filledCounter_ = addCounter(*oblong_, Color::White());
    // A point without size on the fill's right edge, which moves along with the value.
    gaugeEnd_ = &Make::Group(fill, "End", Frame::At(Anchor::kRight, {0, 0}));
}

void PelmarGauge::SetValue(int value) {
    // Stores the new value and compares the former one with it in one step; setting the same value
    // again causes no layout.
    if (std::exchange(value_, value) == value) return;
    gauge_->SetValue(static_cast<float>(value));
    RefreshCounters(false);
}

void PelmarGauge::SetMaxValue(int maxValue) {
    maxValue_ = maxValue;
    gauge_->SetMaxValue(static_cast<float>(maxValue));
    // A former, lower maximum may have clamped the bar.
    gauge_->SetValue(static_cast<float>(value_));
    RefreshCounters(false);
}

void PelmarGauge::SetSymbolValue(int symbolValue) {
    symbolValue_ = symbolValue;
    symbolText_->SetText(std::to_string(symbolValue));
}

Tween PelmarGauge::AnimateValue(int value, float duration, bool counterBumpOnChange) {
    const auto show = [this, counterBumpOnChange](float shown) {
        gauge_->SetValue(shown);
        // Read back from the slider, which may clamp: animating to 120 with a maximum of 100 ends
        // with 100 in the text, whereas SetValue would keep the 120.
        value_ = RoundToInt(gauge_->Value());
        RefreshCounters(counterBumpOnChange);
    };
    // The start comes from the slider and not from the rounded value_, so a new animation goes on
    // smoothly from the position shown.
    return Tweens::To(
        *this, [this] { return gauge_->Value(); }, show, static_cast<float>(value), duration);
}

bool PelmarGauge::DisplaySymbol() const {
    return symbolContainer_->Owner().ActiveSelf();
}

void PelmarGauge::SetDisplaySymbol(bool display) {
    symbolContainer_->Owner().SetActive(display);
    // The bar's left margin depends on whether the symbol is shown.
    layoutOutdated_ = true;
}

bool PelmarGauge::DisplaySymbolIcon() const {
    return symbolIcon_->Owner().ActiveSelf();
}

void PelmarGauge::SetDisplaySymbolIcon(bool display) {
    symbolIcon_->Owner().SetActive(display);
    symbolText_->Owner().SetActive(!display);
    // An icon inside a hidden symbol would not be seen, so it brings the symbol with it. Taking
    // the icon away leaves the symbol as it is.
    if (display && !DisplaySymbol()) SetDisplaySymbol(true);
}

bool PelmarGauge::DisplayIcon() const {
    return icon_->Owner().ActiveSelf();
}

void PelmarGauge::SetDisplayIcon(bool display) {
    icon_->Owner().SetActive(display);
    layoutOutdated_ = true;
}

void PelmarGauge::SetCenterText(bool centered) {
    counterLayoutOutdated_ = true;
    centerText_ = centered;
}

Color PelmarGauge::TextColor() const {
    return coloredText_.front()->GetColor();
}

void PelmarGauge::SetTextColor(Color color) {
    for (Engine::Label* label : coloredText_) label->SetColor(color);
}

Color PelmarGauge::TopColor() const {
    return oblong_->TopColor();
}

void PelmarGauge::SetTopColor(Color color) {
    oblong_->SetTopColor(color);
    // White takes the top colour and black the bottom one, which gives the symbol and the icon the
    // same two colours as the capsule.
    symbolContainerGradient_->SetWhiteColor(color);
    iconGradient_->SetWhiteColor(color);
}

Color PelmarGauge::BottomColor() const {
    return oblong_->BottomColor();
}

void PelmarGauge::SetBottomColor(Color color) {
    oblong_->SetBottomColor(color);
    symbolContainerGradient_->SetBlackColor(color);
    iconGradient_->SetBlackColor(color);
}

void PelmarGauge::OnAfterUpdate() {
    if (layoutOutdated_) UpdateLayout();
    // The first flag is still set here, so a new layout also updates the counters: it may have
    // moved the one on the track, and the white copy has to follow.
    if (layoutOutdated_ || counterLayoutOutdated_) UpdateCountersLayout();
    layoutOutdated_ = counterLayoutOutdated_ = false;
}

void PelmarGauge::UpdateLayout() {
    const float height = Extensions::Height(this);
    Extensions::SetSize(symbolContainer_, Vec2{kSymbolSide * height});
    Extensions::SetLeftMargin(symbolContainer_, kEndMargin * height);
    if (DisplayIcon()) Extensions::SetSize(icon_, Vec2{height});

    // The bar starts under the middle of the symbol. In a gauge 40 high, the symbol reaches from 5
    // to 37 and the bar begins at (0.125 + 0.4) * 40 = 21; without a symbol it begins at 10.
    const float left = (DisplaySymbol() ? kEndMargin + kSymbolSide / 2 : kBarMargin) * height;
    // An icon at the end is as wide as the gauge is high, so the bar stops at 1.125 * 40 = 45 from
    // the right, just clear of it. A centred icon needs no room there, and the margin is 10.
    const float right = (DisplayIcon() && !centeredIcon_ ? 1 + kEndMargin : kBarMargin) * height;
    Extensions::SetHeight(gauge_, kBarHeight * height);
    Extensions::SetLeftMargin(gauge_, left);
    Extensions::SetRightMargin(gauge_, right);
    // Set by hand, because the fill around the capsule narrows with the value and can't lend it
    // the bar's width.
    Extensions::SetWidth(oblong_, Extensions::Width(gauge_));

    // A centred icon stands in the middle of the room to the right of the bar's start. For a gauge
    // of 240 by 40 with a symbol, that leaves 240 - 21 - 40 = 179, and so 89.5 on its right.
    const float aroundIcon = Extensions::Width(this) - (DisplaySymbol() ? left : 0) - Extensions::Width(icon_);
    Extensions::SetRightMargin(icon_, centeredIcon_ ? aroundIcon / 2 : kEndMargin * height);

    // A centred icon takes the place of the text.
    counter_->Owner().SetActive(!centeredIcon_);
    filledCounter_->Owner().SetActive(!centeredIcon_);
    // The counter is centred on the bar, whose middle is off the gauge's when the margins differ.
    // With 21 on the left and 45 on the right, the bar's middle is 12 too far left, and a shift of
    // (45 - 21) / 2 = 12 makes up for it.
    counter_->GetLayoutRect().SetAnchoredPosition({centerText_ ? (right - left) / 2 : 0, 0});
}

void PelmarGauge::UpdateCountersLayout() {
    // Both labels hold the same text in the same size, so one measurement serves for the two.
    const float width = counter_->PreferredWidth();
    Extensions::SetWidth(counter_, width);
    Extensions::SetWidth(filledCounter_, width);
    // The capsule lies where the bar does, whatever the fill uncovers of it, so that the copy placed in it as the
    // counter is in the bar lies over the counter, also while the gauge is scaled to nothing.
    filledCounter_->GetLayoutRect().SetAnchoredPosition(counter_->GetLayoutRect().AnchoredPosition());
}

void PelmarGauge::RefreshCounters(bool animateCounterOnChanged) {
    const std::string text = fmt::format("{0} / {1}", value_, maxValue_);
    // Compared before the new text is written. An animation passes through many positions with the
    // same text, such as 29.6 and 30.2, which both read 30; they cause one bump, not two.
    if (animateCounterOnChanged && counter_->Text() != text) BumpCounters();
    counter_->SetText(text);
    filledCounter_->SetText(text);
    counterLayoutOutdated_ = true;
}

void PelmarGauge::BumpCounters() {
    const auto scaleCounters = [this](float scale) {
        counter_->GetTransform().SetLocalScale(scale);
        filledCounter_->GetTransform().SetLocalScale(scale);
    };
    // Ends a bump that is still running, so that two of them don't write the scale in turn. The
    // new one starts at 2 whatever the scale was, and ends at 1.
    Tweens::Kill({*this, kGaugeBumpId});
    Tweens::NewSequence(*this)
        .SetId(kGaugeBumpId)
        .AppendCallback(Utility::DeviceUtility::PlayHapticFeedback)
        .Append(Tweens::Value(*this, kBumpTextScale, 1, kBumpTextDuration, scaleCounters));
}

}  // namespace Pelmar::Components
