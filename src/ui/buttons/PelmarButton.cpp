/*
 * Builds the styled button, lays it out and swaps its label for a loading ring. Setters that
 * affect the layout only mark it as outdated; OnAfterUpdate then runs UpdateLayout, which may
 * resize the button to its text before it places the icon and the label. Clicks arrive from the
 * base class through TriggerClick, which turns them into cancelled ones while the ring is
 * animating. The loader fades share one tween id and the press animation uses the base class's, so
 * a new animation replaces the running one of its kind. Creation uses the child parts, so they
 * have to be assigned before it.
 */
#include "ui/buttons/PelmarButton.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/LoadingRing.hpp"
#include "ui/widgets/Oblong.hpp"

namespace Pelmar::UI {
namespace {

constexpr Vec2 kOnPressScale{0.94f, 0.96f};
constexpr float kOnPressDuration = 0.1f;
constexpr Color kOnPressColor{0.9f, 0.9f, 0.9f, 1};
constexpr Vec2 kOnReleaseScale{1, 1};
constexpr float kOnReleaseDuration = 0.1f;
constexpr Color kOnReleaseColor = Color::White();

constexpr float kSwitchToLoadingAnimationTime = 0.2f;
// The label's fade and the ring's run one after the other, so each gets half of the whole time.
constexpr float kLoaderFadeSeconds = kSwitchToLoadingAnimationTime / 2;
constexpr std::string_view kLoaderTweenId = "loader_fade";

constexpr float kUnlimitedFontSize = 10000;

}  // namespace

PelmarButton& PelmarButton::Build() {
    auto& root = Make::Root("PelmarButton", Frame::At(Anchor::kCenter, {240, Theme::kButtonHeight}));
    auto& button = root.AddComponent<PelmarButton>();

    auto& face = Make::Group(root, "Face", Frame::Fill());
    Make::Shadow(face, 9).GetLayoutRect().Stretch({-3, -11, -3, -3});
    button.oblong_ = &Make::Embed(face, Frame::Fill(), Oblong::Build(Theme::kLightPink, Theme::kDeepPink));
    button.label_ = &Make::Text(face, "Label", Frame::At(Anchor::kLeft), Theme::kButtonText);
    button.label_->SetWordWrap(false);
    button.icon_ = &Make::Picture(face, "icons/play", Frame::At(Anchor::kLeft));
    button.loadingRing_ = &Make::Embed(face, Frame::At(Anchor::kLeft), LoadingRing::Build());

    button.SetTargetGraphic(button.oblong_->Owner().GetComponent<Engine::Image>());
    button.TargetGraphic()->SetTakesTouches(true);
    // The face holds the shadow, capsule, label, icon and ring, so they all shrink together, while
    // only the capsule's image takes touches and the tint.
    button.animatedLayoutRect = &face;
    // Roomier than the class's own measures, which leave the label and the icon touching the capsule's curve.
    button.RelativeHeightPadding = 0.24f;
    button.ExternIconPaddingRatio = 0.24f;
    button.ExternIconMarginModifier = 1.4f;
    button.InternIconPaddingRatio = 0.15f;
    return button;
}

void PelmarButton::OnCreate() {
    BetterButton::OnCreate();
    Log::Assert(label_, "label component must not be null in VorlinTouchButton");
    Log::Assert(oblong_, "oblong component must not null in VorlinTouchButton");
}

void PelmarButton::Init() {
    OnClick.Subscribe(*this, [this] { OnClickCallback(); });
    label_->SetAutoSize(true);
    DisplayLoader(false);
    loadingRing_->SetProgressDuration(1);
    loadingRing_->SetAtLeastOneCycle(true);
}

void PelmarButton::SetIconOption(IconOption option) {
    Log::Assert(icon_, "Icon should be not null in order to be set visible");
    // The exchange returns the former option, so only a real change asks for a layout, and the |=
    // keeps a request that is already pending.
    graphicsOutdated_ |= std::exchange(iconOption_, option) != option;
}

// Needs no new layout, because the icon's square depends on the button's height and not on the
// sprite.
void PelmarButton::SetIconSprite(std::shared_ptr<Engine::Sprite> sprite) {
    icon_->SetSprite(std::move(sprite));
}

const std::string& PelmarButton::Text() const {
    return label_->Text();
}

void PelmarButton::SetText(std::string text) {
    label_->SetText(std::move(text));
    graphicsOutdated_ = true;
}

Color PelmarButton::TextColor() const {
    return label_->GetColor();
}

void PelmarButton::SetTextColor(Color color) {
    label_->SetColor(color);
}

Color PelmarButton::TopColor() const {
    return oblong_->TopColor();
}

void PelmarButton::SetTopColor(Color color) {
    oblong_->SetTopColor(color);
}

Color PelmarButton::BottomColor() const {
    return oblong_->BottomColor();
}

void PelmarButton::SetBottomColor(Color color) {
    oblong_->SetBottomColor(color);
}

void PelmarButton::SetGradient(Color topColor, Color bottomColor) {
    SetTopColor(topColor);
    SetBottomColor(bottomColor);
}

void PelmarButton::SetButtonAdaptation(ButtonAdaptation adaptation) {
    graphicsOutdated_ |= std::exchange(buttonAdaptation_, adaptation) != adaptation;
}

void PelmarButton::SetButtonMaxSize(Vec2 size) {
    buttonMaxSize_ = size;
    graphicsOutdated_ = true;
}

void PelmarButton::SetPreferredFontSize(float size) {
    preferredFontSize_ = size;
    graphicsOutdated_ = true;
}

// However many setters ran in the frame, they cost a single layout here.
void PelmarButton::OnAfterUpdate() {
    if (graphicsOutdated_) ForceLayoutRebuild(true);
}

void PelmarButton::ForceLayoutRebuild(bool immediate) {
    // Cleared before the layout runs, so that a resize during it can mark the button again through
    // OnRectResized. With immediate false this only marks the layout for OnAfterUpdate.
    graphicsOutdated_ = !immediate;
    if (immediate) UpdateLayout();
}

// The order matters: adaptation may change the height from which all sizes are taken, and the
// label is placed against the icon, which must already stand in its place.
void PelmarButton::UpdateLayout() {
    if (buttonAdaptation_ != ButtonAdaptation::None) AdaptButtonSizeToText();
    const Sizes sizes = GetSizes(Extensions::Height(this));

    // Also replaces the unlimited range that AdaptButtonSizeToText leaves behind.
    label_->SetAutoSizeRange(0, sizes.labelHeight);
    Extensions::SetHeight(label_, sizes.labelHeight);

    Extensions::SetHeight(loadingRing_, sizes.ringHeight);
    Extensions::SetLeftMargin(loadingRing_, 0);
    Extensions::SetRightMargin(loadingRing_, 0);

    icon_->SetEnabled(iconOption_ != IconOption::None);
    if (icon_->Enabled()) PlaceIcon(sizes);
    PlaceLabel(sizes);
}

// Derives all measures from the height. With the ratios set in Build, a height of 100 gives a side
// margin of 50, a label height of 52, an icon margin of 0.24 * 100 * 1.4 = 33.6, a gap of 15, an
// icon of 52 and a ring of 50.
PelmarButton::Sizes PelmarButton::GetSizes(float height) const {
    return {
        .sideMargin = height / 2,
        .labelHeight = (1 - 2 * RelativeHeightPadding) * height,
        .iconMargin = ExternIconPaddingRatio * height * ExternIconMarginModifier,
        .iconGap = InternIconPaddingRatio * height,
        .iconSize = (1 - 2 * ExternIconPaddingRatio) * height,
        .ringHeight = height / 2,
    };
}

// Works back from the text to the button's size. TextWidth keeps the present height, up to the
// maximum; TextSize takes it from the preferred font size, so with a padding of 0.24 a text 26
// high needs 26 / 0.52 = 50. RelativeHeightPadding has to stay below 0.5, or the share it leaves
// for the label is no longer positive.
void PelmarButton::AdaptButtonSizeToText() {
    const float labelShare = 1 - 2 * RelativeHeightPadding;
    float textHeight = Extensions::Height(this) * labelShare;
    if (buttonAdaptation_ == ButtonAdaptation::TextSize) {
        // Automatic sizing would override the font size that is to be measured.
        label_->SetAutoSize(false);
        label_->SetFontSize(preferredFontSize_);
        textHeight = label_->PreferredSize().y;
    }
    const float height = std::min(textHeight / labelShare, buttonMaxSize_.y);
    const Sizes sizes = GetSizes(height);
    const float iconSide = sizes.iconMargin + sizes.iconGap + sizes.iconSize;
    // The icon with its margin and gap replaces the plain margin on its side. At height 50 with
    // Build's ratios the margins are 25 + 50.3 = 75.3 with an icon and 50 without.
    const float margins = sizes.sideMargin + (iconOption_ != IconOption::None ? iconSide : sizes.sideMargin);

    // The label first gets the widest room the button could offer, so that the rendered width is
    // not limited by the present size. With a maximum of 300 and margins of 50 it may fill 250; a
    // text that renders 120 wide makes the button 170 wide.
    Extensions::SetSize(label_, buttonMaxSize_.x - margins, sizes.labelHeight);
    label_->SetAutoSizeRange(0, kUnlimitedFontSize);
    const Vec2 size{std::min(buttonMaxSize_.x, margins + label_->RenderedSize().x), height};
    // Rounding must not resize the button, or it would lay itself out again in every frame.
    if (!NearlyEqual(size, Extensions::Size(this))) Extensions::SetSize(this, size);
}

void PelmarButton::PlaceIcon(const Sizes& sizes) {
    Extensions::SetSize(icon_, sizes.iconSize, sizes.iconSize);
    // An icon without text is centred, whichever side was chosen. In each branch the pivot and
    // anchors come before the offset, which is measured from them.
    if (label_->Text().empty()) {
        Extensions::SetXPivotAndAnchors(icon_, 0.5f);
        icon_->GetLayoutRect().SetAnchoredPosition({0, 0});
    } else if (iconOption_ == IconOption::Left) {
        Extensions::SetXPivotAndAnchors(icon_, 0);
        Extensions::SetLeftMargin(icon_, sizes.iconMargin);
    } else {
        Extensions::SetXPivotAndAnchors(icon_, 1);
        Extensions::SetRightMargin(icon_, sizes.iconMargin);
    }
}

// Keeps the text centred in the whole button as long as it stays clear of the icon, and otherwise
// lets the label start or end at the icon. At height 50 and width 240 with Build's ratios, the
// icon's side claims 25 + 16.8 + 7.5 = 49.3: a text 100 wide leaves 70 on each side and stays
// centred, one 160 wide leaves 40 and moves next to the icon.
void PelmarButton::PlaceLabel(const Sizes& sizes) {
    const float spare = (Extensions::Width(this) - label_->PreferredSize({0, sizes.labelHeight}).x) / 2;
    const bool reachesIcon = icon_->Enabled() && sizes.sideMargin + sizes.iconMargin + sizes.iconGap >= spare;

    if (reachesIcon && iconOption_ == IconOption::Left) {
        Extensions::SetAtRightOf(label_, icon_, sizes.iconGap);
    } else {
        Extensions::SetLeftMargin(label_, sizes.sideMargin);
    }
    if (reachesIcon && iconOption_ == IconOption::Right) {
        Extensions::SetAtLeftOf(label_, icon_, sizes.iconGap);
    } else {
        Extensions::SetRightMargin(label_, sizes.sideMargin);
    }
}

void PelmarButton::StartLoading() {
    loadingRing_->Reset();
    loadingRing_->StartAnimation();
    ShowLoaderAnimation();
}

void PelmarButton::StopLoading(std::function<void()> callback) {
    // Registered before the ring is told to finish, so that the end cannot be missed. The label is
    // back before the caller's callback runs, which may therefore start loading again.
    loadingRing_->SetEndAnimationCallback([this, stopped = std::move(callback)] {
        DisplayLoader(false);
        if (stopped) stopped();
    });
    loadingRing_->SetAsFinished();
}

// Append waits for what came before and Join runs beside it: the label and icon fade out together,
// then the ring fades in.
Sequence PelmarButton::ShowLoaderAnimation() {
    return NewLoaderSequence()
        .Append(Tweens::Fade(*label_, 0, kLoaderFadeSeconds))
        .Join(Tweens::Fade(*icon_, 0, kLoaderFadeSeconds))
        .Append(Tweens::Fade(loadingRing_->CanvasGroup(), 1, kLoaderFadeSeconds));
}

Sequence PelmarButton::HideLoaderAnimation() {
    return NewLoaderSequence()
        .Append(Tweens::Fade(loadingRing_->CanvasGroup(), 0, kLoaderFadeSeconds))
        .Append(Tweens::Fade(*label_, 1, kLoaderFadeSeconds))
        .Join(Tweens::Fade(*icon_, 1, kLoaderFadeSeconds));
}

// Removes the running fade first, so that showing and hiding never pull at the same alphas; the
// new fade goes on from the values reached.
Sequence PelmarButton::NewLoaderSequence() {
    Tweens::Kill({*loadingRing_, kLoaderTweenId});
    return Tweens::NewSequence(*loadingRing_).SetId(kLoaderTweenId);
}

void PelmarButton::DisplayLoader(bool display) {
    // A fade still running would overwrite the alphas set below.
    Tweens::Kill({*loadingRing_, kLoaderTweenId});
    label_->SetAlpha(display ? 0 : 1);
    icon_->SetAlpha(display ? 0 : 1);
    loadingRing_->CanvasGroup().SetAlpha(display ? 1 : 0);
}

void PelmarButton::PlaySound() const {
    Audio::AudioManager::Play(OnClickAudioID);
}

// While the ring is animating, OnClick is not raised, so neither the action nor the sound and
// haptic feedback of OnClickCallback can run a second time.
void PelmarButton::TriggerClick() {
    loadingRing_->IsAnimating() ? TriggerCancelClick() : BetterButton::TriggerClick();
}

void PelmarButton::OnClickCallback() const {
    // OnClick is public and can be raised without passing the pointer checks, so the state is
    // tested here too.
    if (!Interactable()) return;
    Utility::DeviceUtility::PlayHapticFeedback();
    if (SoundPlayer) PlaySound();
}

void PelmarButton::AnimatePressButton() {
    AnimateLook(kOnPressScale, kOnPressColor, kOnPressDuration);
}

void PelmarButton::AnimateReleaseButton() {
    AnimateLook(kOnReleaseScale, kOnReleaseColor, kOnReleaseDuration);
}

// One tween drives scale and tint together. The starting values are captured after the former
// tween is killed, so a release halfway through a press goes on from there without a jump.
void PelmarButton::AnimateLook(Vec2 scale, Color color, float duration) {
    Tweens::Kill({*animatedLayoutRect, kScalingTweenId});
    const auto blend = [=, this, fromScale = animatedLayoutRect->LocalScale(),
                        fromColor = TargetGraphic()->GetColor()](float progress) {
        // OutBack runs past 1 before it settles, and the clamp cuts that off: at progress 1.1 a
        // press would otherwise take the width to 0.934 instead of 0.94.
        animatedLayoutRect->SetLocalScale(Lerp(fromScale, scale, Clamp01(progress)));
        TargetGraphic()->SetColor(Lerp(fromColor, color, Clamp01(progress)));
    };
    Tweens::Value(*animatedLayoutRect, 0.f, 1, duration, blend).SetEase(Ease::OutBack).SetId(kScalingTweenId);
}

}  // namespace Pelmar::UI
