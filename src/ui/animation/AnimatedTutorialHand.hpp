#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

#include "engine/tweens/Tween.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class Sprite;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

/// The hand that shows the player what to do. Its position is its fingertip's, in world space, and it takes no touches.
/// Each animation is handed to the caller to chain on, and dies with the hand.
class AnimatedTutorialHand final : public UIView {
public:
    static AnimatedTutorialHand& Build();

    void SetPosition(Vec2 position);
    /// Draws the hand on a canvas of its own.
    void SetSortingOptions(Engine::SortingLayer layer, int orderInLayer);
    void Show();
    void Hide();

    Tween DoFade(float alpha, float duration);
    Sequence AnimateClick(int loopCount, float duration);
    /// Fades in, presses, moves from where it stands through `path` in `duration`, lifts and fades out.
    Sequence AnimateDrag(std::span<const Vec2> path, float duration, int loopCount);
    /// Spreads two fingers once, turning a little.
    Sequence AnimateZoom(float duration, std::function<void()> onZoomEnd = {});

private:
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    /// A sequence step that shows `sprite`.
    std::function<void()> Pose(SpritePtr sprite) const;

    SpritePtr fingerUpSprite_;
    SpritePtr fingerDownSprite_;
    std::array<SpritePtr, 3> fingerScaleSprites_;
    Engine::Image* handImage_ = nullptr;
    float fadeDuration_ = 0.25f;
    float fingerDownRelativeDuration_ = 0.2f;
    float fingerUpRelativeDuration_ = 0.8f;
};

}  // namespace Pelmar::UI
