#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/interface/pointer/PointerEvent.hpp"
#include "engine/math/Color.hpp"
#include "engine/rendering/SortingLayer.hpp"
#include "engine/tweens/Tween.hpp"
#include "ui/layout/ObjectRef.hpp"

namespace Pelmar::Engine {
class CanvasGroup;
class Label;
class SpriteRenderer;
}  // namespace Pelmar::Engine

/// Small operations on transforms, sprites, groups, labels and colours that views and gems share.
namespace Pelmar::Extensions {

/// Fades in while growing from a tenth of its size.
Sequence DoShowWithScale(Engine::CanvasGroup& canvasGroup, float time);
/// Fades out while shrinking, and is left hidden at scale 1.
Sequence DoHideWithScale(Engine::CanvasGroup& canvasGroup, float time);
/// Scales to `bumpFactor`, calls `callback`, and scales to 1.
void Bump(Engine::Transform& transform, float inDuration, float outDuration, float bumpFactor, Ease ease,
          std::function<void()> callback = {});

Engine::Transform& GetTransform(ObjectRef obj);
float ScaleX(ObjectRef obj);
float ScaleY(ObjectRef obj);
/// Always 1: transforms have no depth.
float ScaleZ(ObjectRef obj);
/// Turns by `angle` degrees and scales about the world point `pivot`, then moves by `offset`.
void TRS(ObjectRef target, Vec2 pivot, Vec2 offset, float angle, float scale);
/// Anticlockwise by `delta` radians.
Vec2 Rotate(Vec2 vec, float delta);

Engine::SpriteRenderer* GetSpriteRenderer(ObjectRef obj);
/// In world units. This and the next two throw when the object has no sprite renderer.
Vec2 GetSpriteSize(ObjectRef obj);
/// Switches to sliced drawing.
void SetSpriteSize(ObjectRef obj, Vec2 size);
/// The position that puts the sprite into the top left corner of the screen, plus `offset`.
Vec2 ComputeSpriteTopLeftPos(ObjectRef obj, Vec2 offset = {0, 0});

/// Caps every label's automatic size at the smallest size that any has now, and returns that.
float ScaleTexts(std::span<Engine::Label* const> texts);

/// Clear when the text is no HTML colour.
Color ToColor(std::string_view colorText);
Color WithAlpha(Color color, float alpha);

/// The action ends with `component`.
void AddActionOnEventTrigger(Engine::Component& component, std::function<void(const Engine::PointerEvent&)> action,
                             Engine::PointerEventKind actionType);

}  // namespace Pelmar::Extensions

namespace Pelmar::SortingLayerExtensions {

constexpr Engine::SortingLayer GetTopLayer() {
    return Engine::SortingLayers::kTop;
}

}  // namespace Pelmar::SortingLayerExtensions
