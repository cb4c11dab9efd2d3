/*
 * Builds the buttons shown around a finished picture and slides them over the screen's edges in a
 * single sequence. Build creates them, Init connects them to the delegate and calls SetLayout, and
 * SetLayout fills tracks_, from which Slide reads both ends of each movement. Show, Hide and
 * Toggle all end in Slide, which accepts one request at a time, guarded by isVisibilityChanging_.
 */
#include "app/game/views/GameCompleteView.hpp"

#include <utility>

#include "app/data/config/ColorTheme.hpp"
#include "app/data/config/Facade.hpp"
#include "app/game/views/GameCompleteViewConfig.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/plugins/ScreenRecorder.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kButtonSize = 40;
constexpr float kButtonMargin = 20;
constexpr float kSlideSeconds = 0.4f;
/// Frosted glass, on which an icon of either theme reads against either background.

/// A disc and its icon. It casts no shadow, which would show while it waits at the screen's edge.
Engine::Image& AddDiscButton(UI::UIView& view, UI::BetterButton*& button, Vec2 anchor, Color disc,
                             std::string_view icon, Color iconColor) {
    using namespace UI;
    button = &Make::Embed(view, Frame::At(anchor, Vec2{kButtonSize}), BetterButton::Build());
    Make::Picture(button->TargetGraphic(), "ui/circle", Frame::Fill(), disc);
    // The icon covers the middle 0.6 of the disc, which is 24 of its 40 points.
    return Make::Picture(button->TargetGraphic(), icon, Frame::Between(Vec2{0.2f}, Vec2{0.8f}), iconColor);
}

}  // namespace

GameCompleteView& GameCompleteView::Build() {
    using namespace UI;
    auto& view = BuildRoot<GameCompleteView>();
    // Only the icons that SetConfig or SetColor changes later are kept; the check and record icons
    // stay as built.
    view.configSpecificIcon_ =
        &AddDiscButton(view, view.btnConfigSpecific_, Anchor::kTopLeft, Theme::kCard, "icons/replay", Theme::kPink);
    AddDiscButton(view, view.btnValidate_, Anchor::kTopRight, Theme::kDeepPink, "icons/check", Color::White());
    view.switchColorIcon_ = &AddDiscButton(view, view.btnSwitchColor_, Anchor::kBottomLeft, UI::Theme::kGlass,
                                           "game/theme", Color::Black());
    view.shareIcon_ =
        &AddDiscButton(view, view.btnShare_, Anchor::kBottom, UI::Theme::kGlass, "icons/share", Theme::kDeepPink);
    AddDiscButton(view, view.btnRecord_, Anchor::kBottomRight, UI::Theme::kGlass, "game/record", Theme::kPink);
    return view;
}

void GameCompleteView::Init() {
    const auto forward = [this](UI::BetterButton* button, void (IBasicButtonsDelegate::*pressed)()) {
        button->OnClick.Subscribe(*this, [this, pressed] {
            if (basicButtonsDelegate_) (*basicButtonsDelegate_.*pressed)();
        });
    };
    forward(btnConfigSpecific_, &IBasicButtonsDelegate::ConfigSpecificButtonPressed);
    forward(btnValidate_, &IBasicButtonsDelegate::ValidateButtonPressed);
    forward(btnSwitchColor_, &IBasicButtonsDelegate::SwitchColorButtonPressed);
    forward(btnRecord_, &IBasicButtonsDelegate::RecordButtonPressed);
    forward(btnShare_, &IBasicButtonsDelegate::ShareButtonPressed);
    UIView::Init();
    SetLayout();
}

void GameCompleteView::SetLayout() {
    GetTransform().SetPosition({0, 0});
    // The top inset serves at the bottom too.
    const float margin = DeviceUtility::SafeAreaInset().top + kButtonMargin;
    Extensions::SetTopMargin(btnConfigSpecific_, margin);
    Extensions::SetTopMargin(btnValidate_, margin);
    Extensions::SetBottomMargin(btnSwitchColor_, margin);
    Extensions::SetBottomMargin(btnRecord_, margin);

    // Signs follow the anchor: a button on the left is visible at 20 and hidden at -40, one on the
    // right visible at -20 and hidden at 40, which is its whole width past the edge. Share is
    // centred at the bottom and so moves along y. The other buttons keep the vertical margins set
    // above.
    tracks_ = {{
        {btnConfigSpecific_, &Vec2::x, kButtonMargin, -Extensions::Width(btnConfigSpecific_)},
        {btnValidate_, &Vec2::x, -kButtonMargin, kButtonSize},
        {btnSwitchColor_, &Vec2::x, kButtonMargin, -kButtonSize},
        {btnRecord_, &Vec2::x, -kButtonMargin, kButtonSize},
        {btnShare_, &Vec2::y, margin, -kButtonSize},
    }};
    // The buttons stand wherever the layout put them, and Slide does not look at isVisible_, so
    // this moves them out even though the view already counts as hidden. It needs tracks_ to be
    // filled.
    Hide(false);
}

void GameCompleteView::SetConfig(const GameCompleteViewConfig& config) {
    configSpecificIcon_->SetSprite(config.configButtonSprite);
    Extensions::SetTopMargin(btnConfigSpecific_, DeviceUtility::SafeAreaInset().top + config.configButtonMargin);
    Extensions::SetSize(btnConfigSpecific_, config.configButtonSize);
    shareIcon_->SetSprite(config.androidShareSprite);
}

void GameCompleteView::Toggle(bool animate, Callback callback) {
    // Hiding is always let through, but nothing is brought in while the screen is being recorded.
    // A refused call does not run its callback.
    if (isVisible_ || !Plugins::ScreenRecorder::IsRecording()) Slide(!isVisible_, animate, std::move(callback));
}

void GameCompleteView::Slide(bool show, bool animate, Callback callback) {
    // Sets the flag and tests its old value in one step. A request that comes during a slide is
    // dropped together with its callback.
    if (std::exchange(isVisibilityChanging_, true)) return;

    const Sequence slide = Tweens::NewSequence(*this);
    for (const Track& track : tracks_) {
        // A waiting button's touch area reaches into the screen.
        track.button->TargetGraphic()->SetTakesTouches(show);
        Engine::LayoutRect& rect = track.button->GetLayoutRect();
        const auto get = [&rect, axis = track.axis] { return rect.AnchoredPosition().*axis; };
        const auto set = [&rect, axis = track.axis](float value) {
            // Reads the whole position and replaces one coordinate, so the margin on the other
            // axis survives the slide.
            Vec2 position = rect.AnchoredPosition();
            position.*axis = value;
            rect.SetAnchoredPosition(position);
        };
        // Inserting every tween at 0 makes the buttons move together instead of one after another.
        slide.Insert(0, Tweens::To(rect, get, set, show ? track.visiblePosition : track.hiddenPosition, kSlideSeconds));
    }
    // isVisible_ keeps its old value until the slide ends. Both flags are settled before the
    // callback runs, so the callback may itself start the next slide.
    slide_ = slide.OnComplete([this, show, callback = std::move(callback)] {
        isVisible_ = show;
        isVisibilityChanging_ = false;
        if (callback) callback();
    });
    // The jump without animation completes the same sequence at once, so positions, flags and
    // callback are handled in one place.
    if (!animate) FinishSlide();
}

Sequence GameCompleteView::SetColor(Color color) {
    const MainConfig& config = Facade::MainConfig();
    const auto tint = [&config](Engine::Image* icon, Color to) {
        return Tweens::Tint(*icon, to, config.VorlinColorFadeDuration).SetEase(config.VorlinFadeColorEase);
    };
    // The theme icon takes the negative of the colour, black on white for example, with alpha set
    // to 1 so that it stays opaque. Join runs the share icon's tint alongside it.
    return Tweens::NewSequence(*this)
        .Append(tint(switchColorIcon_, (Color::White() - color).WithAlpha(1)))
        .Join(tint(shareIcon_, ColorTheme::ButtonColor(color)));
}

}  // namespace Pelmar::Vorlin
