/*
 * Shows a hand picture and animates it to demonstrate a click, a drag or a zoom. Each gesture is a
 * tween sequence that swaps sprites through Pose callbacks and moves, turns or fades the hand
 * between them. Visibility is the picture's alpha, not the object's active state, and each gesture
 * sets it itself, so a hidden hand needs no Show beforehand.
 */
#include "ui/animation/AnimatedTutorialHand.hpp"

#include <utility>

#include "engine/graphics/Sprite.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/images/Image.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::UI {
namespace {

constexpr Vec2 kHandSize{135, 144};
/// The point that the hand touches, as a fraction of its pictures.
constexpr Vec2 kFingertip{45.f / 150, 1 - 45.f / 160};
constexpr float kZoomTurnDegrees = -5;
/// When the pinch pictures appear, as shares of the zoom.
constexpr std::array kPinchTimes{0.f, 0.33f, 0.67f};

}  // namespace

AnimatedTutorialHand& AnimatedTutorialHand::Build() {
    auto& hand = BuildRoot<AnimatedTutorialHand>(Frame::At(Anchor::kCenter, kHandSize));
    // The fingertip is at 0.3 of the width and 0.71875 of the height, which on a hand of 135 by
    // 144 is 40.5 from the left and 40.5 from the top. With the pivot there, positions refer to
    // the fingertip.
    hand.GetLayoutRect().SetPivot(kFingertip);
    hand.fingerUpSprite_ = Engine::Sprite::Load("hand/up");
    hand.fingerDownSprite_ = Engine::Sprite::Load("hand/down");
    hand.fingerScaleSprites_ = {Engine::Sprite::Load("hand/pinch_0"), Engine::Sprite::Load("hand/pinch_1"),
                                Engine::Sprite::Load("hand/pinch_2")};

    hand.handImage_ = &Make::Picture(hand, "hand/up", Frame::Fill());
    // The picture needs the same pivot, as AnimateZoom turns the picture itself and the fingertip
    // should stay put.
    hand.handImage_->GetLayoutRect().SetPivot(kFingertip);
    return hand;
}

void AnimatedTutorialHand::SetPosition(Vec2 position) {
    GetTransform().SetPosition(position);
}

void AnimatedTutorialHand::SetSortingOptions(Engine::SortingLayer layer, int orderInLayer) {
    Owner().GetOrAddComponent<Engine::Canvas>().SortAt(layer, orderInLayer);
}

void AnimatedTutorialHand::Show() {
    handImage_->SetColor(Color::White());
}

void AnimatedTutorialHand::Hide() {
    handImage_->SetColor(Color::White().WithAlpha(0));
}

Tween AnimatedTutorialHand::DoFade(float alpha, float duration) {
    Log::Assert(alpha >= 0 && alpha <= 1, "Alpha must be between 1f and 0f");
    return Tweens::Fade(*handImage_, alpha, duration).SetId("HandFade");
}

Sequence AnimatedTutorialHand::AnimateClick(int loopCount, float duration) {
    return Tweens::NewSequence(Owner())
        .AppendCallback([this] { handImage_->SetAlpha(1); })
        .AppendCallback(Pose(fingerUpSprite_))
        .AppendInterval(fingerUpRelativeDuration_ * duration)
        .AppendCallback(Pose(fingerDownSprite_))
        .AppendInterval(fingerDownRelativeDuration_ * duration)
        .SetLoops(loopCount);
}

// The fades come on top of `duration`: a move of 2 seconds makes a loop of 2.5. Hiding is a step
// of the sequence, so that each loop starts unseen.
Sequence AnimatedTutorialHand::AnimateDrag(std::span<const Vec2> path, float duration, int loopCount) {
    return Tweens::NewSequence(*this)
        .SetId("HandDrag")
        .AppendCallback([this] { Hide(); })
        .AppendCallback(Pose(fingerUpSprite_))
        .Append(DoFade(1, fadeDuration_))
        .AppendCallback(Pose(fingerDownSprite_))
        .Append(Tweens::MoveAlong(GetTransform(), Engine::Path::Through(path), duration))
        .AppendCallback(Pose(fingerUpSprite_))
        .Append(DoFade(0, fadeDuration_))
        .SetLoops(loopCount);
}

Sequence AnimatedTutorialHand::AnimateZoom(float duration, std::function<void()> onZoomEnd) {
    const Sequence zoom = Tweens::NewSequence(Owner())
                              .AppendCallback([this] { Show(); })
                              .Append(Tweens::RotateBy(handImage_->GetTransform(), kZoomTurnDegrees, duration));
    // Times and sprites are paired by index and must stay equal in number. A zoom of 3 seconds
    // changes picture at 0, 0.99 and 2.01, while the turn runs alongside.
    for (std::size_t pose = 0; pose < kPinchTimes.size(); ++pose) {
        zoom.InsertCallback(kPinchTimes[pose] * duration, Pose(fingerScaleSprites_[pose]));
    }
    return zoom.OnComplete(std::move(onZoomEnd));
}

std::function<void()> AnimatedTutorialHand::Pose(SpritePtr sprite) const {
    // Holds a share in the sprite, which keeps it alive as long as the callback exists.
    return [image = handImage_, pose = std::move(sprite)] { image->SetSprite(pose); };
}

}  // namespace Pelmar::UI
