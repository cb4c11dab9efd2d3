/*
 * Turns a named place or a world position into a position for the pivot and tweens a rectangle
 * there. The From and To variants take the present position for one end and hand both ends to
 * AnimateAnchor. Named places go through GetWorldPositionFor, which reads the screen's corners in
 * world space through the root canvas's camera, so the rectangle has to stand under its canvas
 * before the call. Nothing is kept between calls.
 */
#include "ui/animation/UIAnimationExtension.hpp"

#include <utility>

#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::UI::UIAnimationExtension {
namespace {

constexpr float kTopTierHeight = 0.66f;

// A world position passes through unchanged, without a search for a canvas or camera.
Vec2 Resolve(const Engine::LayoutRect& transform, Place place) {
    const auto* named = std::get_if<UIAnimationPosition>(&place);
    return named ? GetWorldPositionFor(transform, *named) : std::get<Vec2>(place);
}

}  // namespace

Tween AnimateAnchor(Engine::LayoutRect& transform, Place start, Place end, float duration, Ease ease,
                    std::function<void()> callback) {
    // Both ends are resolved before the rectangle jumps, because a named place keeps one
    // coordinate of the present position. From (2, 1), with start (-5, 0) and end Top, the
    // rectangle arrives at x = 2; resolved after the jump, the end would be at x = -5.
    const Vec2 destination = Resolve(transform, end);
    transform.SetPosition(Resolve(transform, start));
    return Tweens::Move(transform, destination, duration).SetEase(ease).OnComplete(std::move(callback));
}

Tween AnimateAnchorFrom(Engine::LayoutRect& transform, Place start, float duration, Ease ease,
                        std::function<void()> callback) {
    return AnimateAnchor(transform, start, transform.Position(), duration, ease, std::move(callback));
}

Tween AnimateAnchorTo(Engine::LayoutRect& transform, Place end, float duration, Ease ease,
                      std::function<void()> callback) {
    return AnimateAnchor(transform, transform.Position(), end, duration, ease, std::move(callback));
}

Vec2 GetWorldPositionFor(const Engine::LayoutRect& transform, UIAnimationPosition position) {
    const Engine::Camera& camera = FindRootCanvasCamera(transform);
    const Vec2 low = camera.ScreenToWorld({0, 0});
    const Vec2 high = camera.ScreenToWorld({Engine::Screen::Width(), Engine::Screen::Height()});
    const Rect own = transform.LocalRect();
    const Vec2 now = transform.Position();

    // Subtracting an edge of the local rectangle gives the pivot position that lays this edge on
    // the screen's edge. With high.y = 5 and a rectangle from -1 to 1, OffscreenTop gives 5 - (-1)
    // = 6, so the lower edge touches the screen's top, while Top gives 5 - 1 = 4.
    switch (position) {
        case UIAnimationPosition::OffscreenTop:
            return {now.x, high.y - own.Min().y};
        case UIAnimationPosition::OffscreenBottom:
            return {now.x, low.y - own.Max().y};
        case UIAnimationPosition::OffscreenRight:
            return {high.x - own.Min().x, now.y};
        case UIAnimationPosition::OffscreenLeft:
            return {low.x - own.Max().x, now.y};
        case UIAnimationPosition::Bottom:
            return {now.x, low.y - own.Min().y};
        case UIAnimationPosition::Top:
            return {now.x, high.y - own.Max().y};
        case UIAnimationPosition::TopOfSafeArea:
            return {now.x, high.y - DeviceUtility::TopMargin() - own.Max().y};
        case UIAnimationPosition::TopTier:
            // With low.y = -5 and high.y = 5 the top edge comes to 1.6.
            return {now.x, Lerp(low.y, high.y, kTopTierHeight) - own.Max().y};
        case UIAnimationPosition::Right:
            return {high.x - own.Max().x, now.y};
        case UIAnimationPosition::Left:
            return {low.x - own.Min().x, now.y};
        case UIAnimationPosition::Middle:
            break;
    }
    // Middle sets both coordinates. Subtracting the centre puts the rectangle's own middle there,
    // wherever its pivot is.
    return (low + high) / 2.f - own.Center();
}

Vec2 GetAnchoredPositionAt(const Engine::LayoutRect& transform, UIAnimationPosition position) {
    return GetWorldPositionFor(transform, position);
}

Engine::Camera& FindRootCanvasCamera(const Engine::LayoutRect& transform) {
    const Engine::SceneObject& object = transform.Owner();
    Engine::Canvas* nearest = object.FindInParents<Engine::Canvas>();
    if (!Log::Assert(nearest, "No root canvas was found for {}", object.Name())) return Engine::Camera::Main();

    // The nearest canvas may be nested in another, so the camera is taken from the root.
    Engine::Canvas& root = nearest->RootCanvas();
    // The result is not used: with another render mode the root's camera is still returned.
    Log::Assert(root.GetRenderMode() == Engine::Canvas::RenderMode::ScreenSpaceCamera,
                "The root canvas of {} has the render mode World instead of ScreenSpaceCamera", object.Name());
    return root.WorldCamera();
}

}  // namespace Pelmar::UI::UIAnimationExtension
