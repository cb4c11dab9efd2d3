/*
 * Runs the banner as two sequences, an entrance and an exit, that take turns in currentAnimation_.
 * ShowMessage switches the view on, dresses the banner and starts the entrance; its completion
 * calls HidePopup, which starts the exit, and the end of that switches the view off and runs the
 * caller's callback. The callback travels inside the sequences' closures, so killing the running
 * one drops it. isSkippable_ tells the two apart, and the particle emitter is moved along with the
 * banner during both.
 */
#include "app/game/views/MessagePopupView.hpp"

#include <utility>

#include "app/data/config/Facade.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/particles/InterfaceParticles.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/effects/ParticleSystemExtension.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/theme/Make.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kBannerHeight = 190;
// Multiplies the time scale the exit already has, so repeated taps compound.
constexpr float kTapSpeedUp = 1.2f;
/// Letters lighter than this would melt into their white outline, and get a dark one.
constexpr float kLightLetters = 0.72f;

void AddShower(Engine::InterfaceParticles& particles, std::string_view sprite, float rate, Engine::ValueSetting size,
               Engine::ColorSetting color) {
    Engine::ParticleSystem& shower = particles.AddSystem(std::string(sprite));
    shower.sprite = Engine::Sprite::Load(sprite);
    // ShowMessage switches the view on before the emitter has been placed; ShowPopup starts the
    // shower itself.
    shower.main.playOnEnable = false;
    // In world space the sparkles already in the air keep their own course while the emitter moves
    // with the banner.
    shower.main.space = Engine::Particles::Space::World;
    shower.main.startLifetime = {0.9f, 1.7f};
    shower.main.startSpeed = {-70, -10};
    shower.main.startSize = std::move(size);
    shower.main.startAngle = {0, 90};
    shower.main.spin = {-120, 120};
    shower.main.startColor = std::move(color);
    shower.main.gravity = {0, -170};
    shower.emission.rateOverTime = rate;
    shower.shape.type = Engine::Particles::Shape::Type::Line;
    shower.shape.spread = 25;
    shower.colorOverLifetime = Engine::Gradient::FadeInOut(0.08f, 0.55f);
}

// Both anchors and the pivot have to agree, which rules out a rect stretched vertically. Exact
// comparison works because the two values asked for, 0 and 0.5, have exact float forms.
bool IsAnchoredAt(const Engine::LayoutRect& rect, float y) {
    return rect.AnchorMin().y == y && rect.AnchorMax().y == y && rect.Pivot().y == y;
}

}  // namespace

MessagePopupView& MessagePopupView::Build() {
    using namespace UI;
    auto& view = BuildRoot<MessagePopupView>();

    // The bottom anchor is what Init asserts for the particles; another one here would trip that
    // check.
    view.fallParticles_ = &Make::Group(view, "FallParticles", Frame::At(Anchor::kBottom, {0, 0}))
                               .Owner()
                               .AddComponent<Engine::InterfaceParticles>();
    AddShower(*view.fallParticles_, "particles/sparkle", 26, {12, 28}, {Theme::kGold, Theme::kPaleGlitter});
    AddShower(*view.fallParticles_, "particles/shard", 22, {6, 13}, {Theme::kDeepPink, Theme::kLightPink});
    AddShower(*view.fallParticles_, "particles/dot", 30, {3, 7}, {Theme::kLightPink, Color::White()});

    // Spans the width of the view at a fixed height, with the centre anchor on y that Init
    // asserts.
    view.container_ =
        &Make::Group(view, "Container", {Anchor::kLeft, Anchor::kRight, Anchor::kCenter, {0, 0}, {0, kBannerHeight}});
    // Both are loaded up front, and ShowMessage picks one for each message.
    view.liteBackground_ = Engine::Sprite::LoadTile("game/banner_lite");
    view.darkBackground_ = Engine::Sprite::LoadTile("game/banner_dark");
    view.containerImage_ = &Make::Block(view.container_, "Banner", Frame::Fill(), Color::White());
    view.containerImage_->SetType(Engine::Image::Type::Tiled);
    view.message_ = &Make::Text(view.container_, "Message", Frame::Fill({24, 38, 24, 38}), Theme::kTitle);
    return view;
}

void MessagePopupView::Init() {
    UIView::Init();
    Log::Assert(IsAnchoredAt(*container_, 0.5f),
                "Message animations have been design for a container anchored at 0.5f on y axis ");
    Log::Assert(IsAnchoredAt(fallParticles_->GetLayoutRect(), 0),
                "Message animations have been design for particles anchored at 0f on y axis ");
    SetLayout();
    SetActive(false);
}

// The radius is half the banner's width, so a banner 400 wide gets 200 to either side of the
// emitter.
void MessagePopupView::SetLayout() {
    VFX::ParticleSystemExtension::SetShapeRadius(*fallParticles_, container_->Width() / 2);
    SetLocalizedContent(*message_, FontStyle::ScriptLargeOutline);
    message_->SetFontSizeMax(Facade::MainConfig().MessageMaxFontSize());
}

const std::string& MessagePopupView::Text() const {
    return message_->Text();
}

// SetLayout applies the font style and SetTextColor then adjusts the label's material, so the two
// must stay in this order.
void MessagePopupView::ShowMessage(std::string_view value, Color color, bool liteBackground, Callback callback) {
    SetActive(true);
    AudioManagerExtensions::Play(AudioEventID::Overlay);
    SetLayout();
    containerImage_->SetSprite(liteBackground ? liteBackground_ : darkBackground_);
    SetTextColor(color);
    std::string text = Loc::Localized(value);
    // An empty result means there is no localised text for the value, which is then shown as it
    // stands.
    message_->SetText(text.empty() ? std::string(value) : std::move(text));
    ShowPopup(std::move(callback));
}

void MessagePopupView::SetTextColor(Color color) {
    message_->SetColor(color);
    // A weighted brightness whose weights add up to 1: white gives 1 and pure yellow 0.89, so both
    // get the dark outline, while pure red gives 0.3 and keeps the outline of its style.
    if (0.3f * color.r + 0.59f * color.g + 0.11f * color.b < kLightLetters) return;
    // This is a local copy, so the new outline shows only after SetFontMaterial hands it back.
    Engine::FontMaterial material = message_->GetFontMaterial();
    material.outlineColor = UI::Theme::kPlum;
    message_->SetFontMaterial(material);
}

void MessagePopupView::ShowPopup(Callback callback) {
    using enum UI::UIAnimationPosition;
    const MainConfig& config = Facade::MainConfig();
    // A message that is still up gives way to the new one, and its callback never runs.
    currentAnimation_.Kill();
    isSkippable_ = true;
    // HidePopup gets its own copy of the callback, because it replaces this sequence while the
    // sequence's completion closure is still running.
    currentAnimation_ = Tweens::NewSequence(*this)
                            .Append(UI::UIAnimationExtension::AnimateAnchor(*container_, OffscreenTop, Middle,
                                                                            config.MessagePopupAnimationDuration,
                                                                            config.MessagePopupShowAnimationEase)
                                        .OnUpdate([this] { UpdateParticlesPosition(); }))
                            .AppendInterval(config.MessagePopupMessageDuration)
                            .OnComplete([this, callback = std::move(callback)] { HidePopup(callback); });
    // No tween update has run yet, so the emitter is placed by hand before the first sparkles
    // leave it.
    UpdateParticlesPosition();
    fallParticles_->Play();
}

void MessagePopupView::HidePopup(Callback callback) {
    const MainConfig& config = Facade::MainConfig();
    // From here on a tap can only hurry the exit, not cut the pause short.
    isSkippable_ = false;
    // Ends the supply but leaves the sparkles already falling, which the fade below takes out
    // while the banner rises.
    VFX::ParticleSystemExtension::Stop(*fallParticles_, Engine::StopBehavior::StopEmitting);
    currentAnimation_ =
        Tweens::NewSequence(*this)
            .Append(UI::UIAnimationExtension::AnimateAnchorTo(*container_, UI::UIAnimationPosition::OffscreenTop,
                                                              config.MessagePopupAnimationDuration,
                                                              config.MessagePopupHideAnimationEase)
                        .OnUpdate([this] { UpdateParticlesPosition(); }))
            // The view is about to be switched off, which would cut the last sparkles in mid-air.
            .Join(Tweens::Fade(*fallParticles_, 0, config.MessagePopupAnimationDuration).SetEase(Ease::InQuad))
            .OnComplete([this, callback = std::move(callback)] {
                // Emptied first, so that Cancel does not kill the sequence whose completion is
                // running.
                currentAnimation_ = {};
                Cancel();
                // Comes last because the callback may show the next message, which a later Cancel
                // would switch off again. An empty std::function would throw when called, hence
                // the test.
                if (callback) callback();
            });
}

void MessagePopupView::Cancel() {
    currentAnimation_.Kill();
    isSkippable_ = false;
    // Undoes the fade of the exit, which would otherwise leave the next shower invisible.
    fallParticles_->SetAlpha(1);
    SetActive(false);
}

void MessagePopupView::TrySkipAndSpeedUpMessageMessageDisplay() {
    // A copy, since completing it makes the exit the current animation.
    if (const Sequence show = currentAnimation_; isSkippable_) show.Complete();
    // On the first tap this already acts on the exit that Complete has just started. From a time
    // scale of 1, three taps give 1.2, 1.44 and 1.728.
    currentAnimation_.SetTimeScale(currentAnimation_.TimeScale() * kTapSpeedUp);
}

void MessagePopupView::UpdateParticlesPosition() {
    // From behind the banner's hem.
    constexpr float kInset = 24;
    // Relies on the centred pivot that Init asserts. At a height of 190 the emitter sits 95 - 24 =
    // 71 below the middle, which is 24 above the lower edge.
    fallParticles_->GetTransform().SetPosition(container_->Position() - Vec2{0, container_->Height() / 2 - kInset});
}

}  // namespace Pelmar::Vorlin
