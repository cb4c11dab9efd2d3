#include "ui/layout/ViewExtensions.hpp"

#include <algorithm>

#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/interface/pointer/EventTrigger.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/text/labels/Label.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::Extensions {
namespace {

constexpr float kHiddenScale = 0.1f;

Engine::SpriteRenderer& RequiredSpriteRenderer(ObjectRef obj) {
    return *Handle<Engine::SpriteRenderer>(GetSpriteRenderer(obj));
}

}  // namespace

Sequence DoShowWithScale(Engine::CanvasGroup& canvasGroup, float time) {
    const auto shrink = [&canvasGroup] {
        if (canvasGroup.Alpha() != 0) {
            Log::Warning("'DoShowWithScale' has been started on a canvas group already visible");
        } else {
            canvasGroup.GetTransform().SetLocalScale(kHiddenScale);
        }
    };
    return Tweens::NewSequence(canvasGroup)
        .AppendCallback(shrink)
        .Append(Tweens::Fade(canvasGroup, 1, time))
        .Join(Tweens::Scale(canvasGroup.GetTransform(), 1, time));
}

Sequence DoHideWithScale(Engine::CanvasGroup& canvasGroup, float time) {
    const Sequence sequence = Tweens::NewSequence(canvasGroup);
    if (canvasGroup.Alpha() == 0) {
        Log::Warning("'DoHideWithScale' has been called on a canvas group already invisible");
        return sequence;
    }
    return sequence.Append(Tweens::Fade(canvasGroup, 0, time))
        .Join(Tweens::Scale(canvasGroup.GetTransform(), kHiddenScale, time))
        .OnComplete([&canvasGroup] { canvasGroup.GetTransform().SetLocalScale(1); });
}

void Bump(Engine::Transform& transform, float inDuration, float outDuration, float bumpFactor, Ease ease,
          std::function<void()> callback) {
    Tweens::NewSequence(transform)
        .Append(Tweens::Scale(transform, bumpFactor, inDuration).SetEase(ease))
        .AppendCallback([atPeak = std::move(callback)] {
            if (atPeak) atPeak();
        })
        .Append(Tweens::Scale(transform, 1, outDuration).SetEase(ease));
}

Engine::Transform& GetTransform(ObjectRef obj) {
    return obj->GetTransform();
}

float ScaleX(ObjectRef obj) {
    return GetTransform(obj).LocalScale().x;
}

float ScaleY(ObjectRef obj) {
    return GetTransform(obj).LocalScale().y;
}

float ScaleZ(ObjectRef /*obj*/) {
    return 1;
}

void TRS(ObjectRef target, Vec2 pivot, Vec2 offset, float angle, float scale) {
    Engine::Transform& transform = GetTransform(target);
    const Vec2 arm = Rotated(transform.Position() - pivot, angle);
    transform.SetLocalScale(transform.LocalScale() * scale);
    transform.SetLocalAngle(transform.LocalAngle() + angle);
    transform.SetPosition(pivot + offset + arm * scale);
}

Vec2 Rotate(Vec2 vec, float delta) {
    return Rotated(vec, delta * kDegreesPerRadian);
}

Engine::SpriteRenderer* GetSpriteRenderer(ObjectRef obj) {
    return obj->GetComponent<Engine::SpriteRenderer>();
}

Vec2 GetSpriteSize(ObjectRef obj) {
    return RequiredSpriteRenderer(obj).Bounds().Size();
}

void SetSpriteSize(ObjectRef obj, Vec2 size) {
    Engine::SpriteRenderer& renderer = RequiredSpriteRenderer(obj);
    renderer.SetMode(Engine::SpriteMode::Sliced);
    renderer.SetSize(size);
}

Vec2 ComputeSpriteTopLeftPos(ObjectRef obj, Vec2 offset) {
    const Vec2 room = Vec2(Utility::DeviceUtility::Width(), Utility::DeviceUtility::Height()) - GetSpriteSize(obj);
    return Vec2{-room.x, room.y} / 2.f + offset;
}

float ScaleTexts(std::span<Engine::Label* const> texts) {
    if (texts.empty()) return 0;
    float smallest = texts.front()->FontSize();
    for (const Engine::Label* text : texts) smallest = std::min(smallest, text->FontSize());
    for (Engine::Label* text : texts) text->SetFontSizeMax(smallest);
    return smallest;
}

Color ToColor(std::string_view colorText) {
    return Color::FromHtml(colorText).value_or(Color::Clear());
}

Color WithAlpha(Color color, float alpha) {
    Log::Assert(alpha >= 0 && alpha <= 1, "alpha should be between 1 and 0");
    return color.WithAlpha(alpha);
}

void AddActionOnEventTrigger(Engine::Component& component, std::function<void(const Engine::PointerEvent&)> action,
                             Engine::PointerEventKind actionType) {
    component.Owner().GetOrAddComponent<Engine::EventTrigger>().On(actionType).Subscribe(component, std::move(action));
}

}  // namespace Pelmar::Extensions
