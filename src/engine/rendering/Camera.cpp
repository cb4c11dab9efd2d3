/*
 * Converts between screen pixels and world units, and records the scene as a camera sees it. The
 * visible height is twice the orthographic size and the width follows the screen's shape, so both
 * conversions rest on the one ratio of that height to the screen's height in pixels. Render and
 * Record share a path, in which the render queue draws into a context that holds the inverse of
 * TargetToWorld.
 */
#include "engine/rendering/Camera.hpp"

#include <utility>

#include "engine/graphics/DrawContext.hpp"
#include "engine/rendering/RenderQueue.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

struct MainCameraSlot {
    Handle<Camera> camera;
};

}  // namespace

Camera& Camera::Main() {
    Handle<Camera>& camera = Runtime::Get<MainCameraSlot>().camera;
    if (!camera) camera = &SceneObject::Create("Main Camera").AddComponent<Camera>();
    return *camera;
}

float Camera::OrthographicSize() const {
    return orthographicSize_.value_or(Screen::SizeInPoints().y / 2);
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

Vec2 Camera::ViewSize() const {
    const Vec2 pixels = Screen::Size().ToVec2();
    // A portrait phone at scale 2 has 780 by 1688 pixels; with the default size of 422 the factor
    // is 844 / 1688 = 0.5, which gives 390 by 844 units.
    return pixels * (2 * OrthographicSize() / pixels.y);
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    const Vec2 pixels = Screen::Size().ToVec2();
    const Vec2 offset = (screenPoint - pixels / 2.f) * (2 * OrthographicSize() / pixels.y);
    return GetTransform().Position() + Rotated(offset, GetTransform().Angle());
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    const Vec2 pixels = Screen::Size().ToVec2();
    // Undoes ScreenToWorld in reverse: the position comes off first, then the turn, and the scale
    // last.
    const Vec2 offset = Rotated(worldPoint - GetTransform().Position(), -GetTransform().Angle());
    return pixels / 2.f + offset * (pixels.y / (2 * OrthographicSize()));
}

TexturePtr Camera::Render() const {
    DrawList list;
    Record(list);
    return Texture::FromDrawing(std::move(list), Screen::Size());
}

void Camera::Record(DrawList& list) const {
    DrawContext context(list, TargetToWorld().Inverse(), Screen::Size(), backgroundColor_);
    Runtime::Get<RenderQueue>().Draw(*this, context);
}

Affine Camera::TargetToWorld() const {
    return Affine::Placement(GetTransform().Position(), GetTransform().Angle(), ViewSize() / 2.f);
}

}  // namespace Pelmar::Engine
