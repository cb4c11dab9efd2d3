/*
 * Drives a balloon body held by a spring joint from its creation until it leaves the screen.
 * TryCreateOn instantiates the template, ties it to a body, starts the show animation and
 * registers it with CalloutManager. Each physics step then ages it, tests whether it must break
 * free, places the beads of the string and pushes the balloon upwards. Text and font setters only
 * mark the layout dirty; OnAfterUpdate measures once and moves the anchor that the spring and the
 * string share. Release works once and cannot be undone.
 */
#include "ui/callouts/Callout.hpp"

#include <algorithm>

#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/interface/images/Image.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/text/labels/Label.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/callouts/CalloutManager.hpp"
#include "ui/layout/LayoutExtensions.hpp"

namespace Pelmar::Components {
namespace {

using Engine::Time::kPhysicsStep;

constexpr float kBreakForce = 250;   // points a second
constexpr float kBreakTorque = 500;  // degrees a second
constexpr float kReleasedLinkVelocityMultiplier = 100;
constexpr float kReleasedLinkAlphaMultiplier = 2;
constexpr float kMaxLinkLengthMultiplier = 1.5f;
constexpr float kSpringDampingRatio = 0.9f;
constexpr float kSpringFrequency = 2;

constexpr float kLineSpace = 3;
constexpr float kBackgroundScale = 1.25f;

}  // namespace

bool Callout::TryCreateOn(Engine::RigidBody& body, float anchorOffset, Handle<Callout>& callout,
                          const CalloutSettings* settings) {
    callout = CalloutManager::FindCalloutDisplayedOn(&body);
    if (callout) return false;
    if (!settings) settings = CalloutManager::DefaultSettings();
    const auto recipe = CalloutManager::CalloutTemplate();
    // Here callout is empty, so a caller can tell a failed creation from a body that already has a
    // call-out, where false comes with a filled handle.
    if (!settings || !recipe) return false;

    callout = &recipe.Instantiate();
    // Copied before TieTo and AnimateShow, which read the spring length, mass, force and animation
    // from it.
    callout->settings_ = *settings;
    callout->TieTo(body, anchorOffset);
    callout->AnimateShow();
    // Comes last because it may call Release on the oldest in the queue. With a maximum of 0 that
    // is this call-out, whose joint and force must be in place by then.
    CalloutManager::AddToQueue(*callout);
    return true;
}

void Callout::OnCreate() {
    // The template's sizes stay as the base that fontRatio_ multiplies. Ratios of 1.5 and then 2
    // turn a size of 20 into 30 and then 40, and do not build up to 60.
    initialTemplateFontSize_ = title_->FontSize();
    initialSubTitleFontSize_ = subTitle_->FontSize();
}

void Callout::OnDestroy() {
    CalloutManager::NotifyDestroy(*this);
}

const std::string& Callout::Text() const {
    return title_->Text();
}

void Callout::SetText(std::string text) {
    title_->SetText(std::move(text));
    layoutDirty_ = true;
}

const std::string& Callout::SubText() const {
    return subTitle_->Text();
}

void Callout::SetSubText(std::string text) {
    subTitle_->SetText(std::move(text));
    layoutDirty_ = true;
}

Color Callout::GetColor() const {
    return title_->GetColor();
}

void Callout::SetColor(Color color) {
    title_->SetColor(color);
    subTitle_->SetColor(color);
    // The white rims are left out and keep their colour; only their alpha ever changes, in
    // SetRenderersAlpha.
    for (Engine::SpriteRenderer* renderer : coloredRenderers_) renderer->SetColor(color);
}

void Callout::SetFontRatio(float ratio) {
    fontRatio_ = ratio;
    layoutDirty_ = true;
}

void Callout::SetFontMaterials(const std::shared_ptr<Engine::Font>& fontAsset,
                               const Engine::FontMaterial& fontMaterial) {
    for (Engine::Label* label : {title_, subTitle_}) {
        label->SetFont(fontAsset);
        label->SetFontMaterial(fontMaterial);
    }
    layoutDirty_ = true;
}

Vec2 Callout::ContainerPosition() const {
    return containerGroup_->GetTransform().Position();
}

void Callout::ResetReleaseTime() {
    // Starts the countdown to maxLifeTime again. After release the time no longer decides
    // anything.
    if (isAnchored_) lifeTime_ = 0;
}

void Callout::Release(bool releaseQuick) {
    // A second call does nothing, so the force is multiplied once and OnRelease is raised once.
    if (!std::exchange(isAnchored_, false)) return;
    if (releaseQuick) upSpeed_ *= settings_.UpSpeedQuickReleaseMultiplier;
    const Vec2 velocity = balloonBody_->Velocity();
    // Caps the speed but keeps the direction: (300, 400) has length 500 and becomes (150, 200).
    if (Length(velocity) > kBreakForce) balloonBody_->SetVelocity(Normalized(velocity) * kBreakForce);
    balloonBody_->SetAngularVelocity(std::clamp(balloonBody_->AngularVelocity(), -kBreakTorque, kBreakTorque));

    // Raised before linkedBody_ is cleared, so a listener can still ask LinkedBody() which body is
    // being let go.
    OnRelease.Raise();
    if (springJoint_) springJoint_->DestroyComponent();
    linkedBody_ = nullptr;
    CalloutManager::NotifyRelease(*this);
}

Routine Callout::BumpBalloonScale(float duration, float maxAdditionalScale) {
    // A handle, since the call-out may be destroyed between two frames; the loop then ends without
    // touching it.
    const Handle<Engine::Transform> container = &containerGroup_->GetTransform();
    for (float elapsed = 0; container && elapsed < duration;) {
        elapsed += Engine::Time::Delta();
        const float left = 1 - elapsed / duration;
        // The extra scale falls off with the square of the time left: halfway through, an extra of
        // 0.4 is down to 0.1.
        container->SetLocalScale(1 + left * left * maxAdditionalScale);
        co_await Wait::NextFrame{};
    }
    // The last frame can overshoot the duration and leave a small remainder, so the scale is set
    // to exactly 1.
    if (container) container->SetLocalScale(1);
}

void Callout::TieTo(Engine::RigidBody& body, float anchorOffset) {
    linkedBody_ = &body;
    // The offset points up in the world and is turned into the body's own axes. The string thus
    // starts straight above the centre, and its foot turns with the body from then on.
    connectedAnchorLocalPosition_ = Rotated({0, anchorOffset}, -body.GetTransform().Angle());

    springJoint_ = &balloonBody_->Owner().AddComponent<Engine::SpringJoint>();
    springJoint_->connectedBody = &body;
    springJoint_->connectedAnchor = connectedAnchorLocalPosition_;
    springJoint_->distance = settings_.springLenght;
    springJoint_->dampingRatio = kSpringDampingRatio;
    springJoint_->frequency = kSpringFrequency;

    balloonBody_->SetMass(settings_.BalloonMass);
    upSpeed_ = settings_.BaseUpSpeed;
    // With a spring length of 20 and an offset of 15 the balloon starts 50 above the body's
    // centre.
    GetTransform().SetPosition(body.GetTransform().Position() + Vec2{0, settings_.springLenght + 2 * anchorOffset});
}

void Callout::AnimateShow() {
    const bool scales = settings_.Animation == AnimationType::Scaling;
    // For another value the call-out stays as the template made it, and neither OnDisplay nor
    // OnDisplayEnd is raised.
    if (!scales && settings_.Animation != AnimationType::Fade) {
        Log::Warning("Animation '{0}' has been launch but has not be implemented yet",
                     static_cast<int>(settings_.Animation));
        return;
    }
    const auto fade = [this](float alpha) {
        SetRenderersAlpha(alpha);
        containerGroup_->SetAlpha(alpha);
    };
    // Hidden at once, without waiting for the first update of the tween.
    fade(0);
    const Sequence show =
        Tweens::NewSequence(*this)
            .SetId("ShowCallout")
            .AppendCallback([this] { OnDisplay.Raise(); })
            .Join(Tweens::Value(*this, 0.f, 1, settings_.ApparitionDuration, fade).SetEase(Ease::Linear));
    if (scales) {
        // The container alone: a body under a parent scaled to nothing has no place in the world.
        Engine::Transform& container = containerGroup_->GetTransform();
        container.SetLocalScale(0);
        show.Join(Tweens::Scale(container, 1, settings_.ApparitionDuration).SetEase(Ease::OutBack));
    }
    show.AppendCallback([this] { OnDisplayEnd.Raise(); });
}

float Callout::RenderersAlpha() const {
    // Needs at least one coloured renderer. One stands for all, since SetRenderersAlpha gives the
    // same alpha to both lists.
    return coloredRenderers_.front()->GetColor().a;
}

void Callout::SetRenderersAlpha(float alpha) {
    for (const auto* renderers : {&coloredRenderers_, &whiteRenderers_}) {
        for (Engine::SpriteRenderer* renderer : *renderers) renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
    }
}

void Callout::OnAfterUpdate() {
    // Several setters called in one frame cost a single layout.
    if (!std::exchange(layoutDirty_, false)) return;
    const bool hasSubTitle = !subTitle_->Text().empty();
    subTitleBackground_->Owner().SetActive(hasSubTitle);
    const Vec2 subTitle = LayOutLine(*subTitle_, *subTitleBackground_, initialSubTitleFontSize_, 0);
    // The title stands on the subtitle, or drops to the bottom without one. A subtitle 12 high
    // puts the title at 15; a title 20 high then makes the container 35 high.
    const float offset = hasSubTitle ? subTitle.y + kLineSpace : 0;
    const Vec2 title = LayOutLine(*title_, *titleBackground_, initialTemplateFontSize_, offset);

    Extensions::SetSize(containerGroup_, std::max(title.x, subTitle.x), offset + title.y);
    // The middle of the bottom edge, as the container is centred on the balloon: a height of 35
    // gives (0, -17.5). Its negative is the top, where OnPhysicsStep pushes.
    anchorLocalPosition_ = {0, -Extensions::Height(containerGroup_) / 2};
    // The joint is gone after release, while the text may still change.
    if (springJoint_) springJoint_->anchor = anchorLocalPosition_;
}

Vec2 Callout::LayOutLine(Engine::Label& label, Engine::Image& background, float fontSize, float bottom) const {
    // Set before measuring, because the preferred size depends on it.
    label.SetFontSize(fontSize * fontRatio_);
    const Vec2 size = label.PreferredSize();
    Extensions::SetBottomMargin(label, bottom);
    Extensions::SetSize(label, size);
    Extensions::SetBottomMargin(background, bottom);
    Extensions::SetSize(background, size * kBackgroundScale);
    // The size of the text without the larger background, so the container is measured without
    // that padding.
    return size;
}

void Callout::OnPhysicsStep() {
    lifeTime_ += kPhysicsStep;
    // Must come before the drawing. DrawTiedLink dereferences linkedBody_, and this ends the tie
    // in the same step in which the body is found gone.
    if (CanBeReleased()) Release(false);

    const Vec2 balloonEnd = balloonBody_->ToWorld(anchorLocalPosition_);
    if (isAnchored_) {
        DrawTiedLink(balloonEnd);
    } else {
        DrawFreedLink();
        // Tests the bottom end, so the balloon has passed the top edge before it is destroyed.
        if (balloonEnd.y > static_cast<float>(Utility::DeviceUtility::Height())) Owner().Destroy();
    }
    // Pulled at its top, so that it stays upright.
    balloonBody_->AddForceAtPosition({0, upSpeed_}, balloonBody_->ToWorld(-anchorLocalPosition_));
}

bool Callout::CanBeReleased() const {
    return isAnchored_ &&
           (!linkedBody_ || !linkedBody_->IsSimulated() || lifeTime_ > settings_.maxLifeTime ||
            std::abs(balloonBody_->AngularVelocity()) > kBreakTorque || Length(balloonBody_->Velocity()) > kBreakForce);
}

void Callout::DrawTiedLink(Vec2 balloonEnd) {
    const Vec2 bodyEnd = linkedBody_->ToWorld(connectedAnchorLocalPosition_);
    const Vec2 outOfBody = Normalized(bodyEnd - linkedBody_->GetTransform().Position());
    const Vec2 toBalloon = Normalized(balloonEnd - bodyEnd);
    // A balloon 40 away on a spring of 20 spreads the beads over 30 only, so the string does not
    // stretch without limit.
    const float length = std::min(settings_.springLenght * kMaxLinkLengthMultiplier, Distance(bodyEnd, balloonEnd));
    for (const auto& [transform, along] : linkComponents_) {
        // The direction turns from straight out of the body at 0 to straight at the balloon at 1,
        // which bends the string. At 0.45 of a length of 20 a bead lies at most 9 from the body
        // end.
        transform->SetPosition(bodyEnd + Lerp(outOfBody, toBalloon, Clamp01(along)) * (length * along));
    }
}

void Callout::DrawFreedLink() {
    for (const Link& link : linkComponents_) {
        const Vec2 offset = link.transform->LocalPosition() - anchorLocalPosition_;
        if (Length(offset) > 0) {
            // Beads slide to the balloon at 100 points a second, and the floor of 0 stops them on
            // the anchor instead of beyond it.
            const float left = std::max(0.f, Length(offset) - kReleasedLinkVelocityMultiplier * kPhysicsStep);
            link.transform->SetLocalPosition(anchorLocalPosition_ + Normalized(offset) * left);
        } else {
            // Runs for each bead that has arrived and fades them all, so the fade speeds up from 2
            // a second with one bead home to 6 with three.
            SetRenderersAlpha(std::max(0.f, RenderersAlpha() - kReleasedLinkAlphaMultiplier * kPhysicsStep));
        }
    }
}

}  // namespace Pelmar::Components
