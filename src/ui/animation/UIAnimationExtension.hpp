#pragma once

#include <functional>
#include <variant>

#include "engine/math/Vector.hpp"
#include "engine/tweens/Tween.hpp"

namespace Pelmar::Engine {
class Camera;
class LayoutRect;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

/// Places of a rectangle on the screen. All but `Middle` keep the other coordinate.
enum class UIAnimationPosition {
    OffscreenTop,
    OffscreenBottom,
    OffscreenRight,
    OffscreenLeft,
    Bottom,
    Top,
    TopOfSafeArea,
    TopTier,  ///< the top edge at two thirds of the screen's height
    Right,
    Left,
    Middle,
};

/// Moves a rectangle under a screen canvas between places. Named places are worked out before it moves; it is put on
/// the start at once, and `callback` runs when it arrives.
namespace UIAnimationExtension {

/// A named place or a world position.
using Place = std::variant<UIAnimationPosition, Vec2>;

Tween AnimateAnchor(Engine::LayoutRect& transform, Place start, Place end, float duration, Ease ease,
                    std::function<void()> callback = {});
/// Back to where it stands now.
Tween AnimateAnchorFrom(Engine::LayoutRect& transform, Place start, float duration, Ease ease,
                        std::function<void()> callback = {});
Tween AnimateAnchorTo(Engine::LayoutRect& transform, Place end, float duration, Ease ease,
                      std::function<void()> callback = {});

/// Where the pivot stands at that place, given that a point is a world unit.
Vec2 GetWorldPositionFor(const Engine::LayoutRect& transform, UIAnimationPosition position);
/// The same world position.
Vec2 GetAnchoredPositionAt(const Engine::LayoutRect& transform, UIAnimationPosition position);
/// Without a canvas, an error is logged and the main camera serves.
Engine::Camera& FindRootCanvasCamera(const Engine::LayoutRect& transform);

}  // namespace UIAnimationExtension
}  // namespace Pelmar::UI
