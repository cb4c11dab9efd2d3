#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/math/Color.hpp"
#include "engine/tweens/Motion.hpp"
#include "engine/tweens/Path.hpp"
#include "engine/tweens/Tween.hpp"

namespace Pelmar::Engine {
class LayoutRect;
class Transform;
}  // namespace Pelmar::Engine

/// Makes tweens, and ends them by target or id. The first argument of a maker is the tween's target, with which it
/// dies. Durations are in seconds; one of zero completes at the next tween phase.
///
///     Tweens::NewSequence(*this)
///         .Append(Tweens::Scale(icon, 1.2f, 0.1f).SetEase(Ease::OutBack))
///         .Join(Tweens::Fade(label, 0, 0.1f))
///         .AppendInterval(0.5f)
///         .OnComplete([this] { Close(); });
namespace Pelmar::Engine::Tweens {

Sequence NewSequence(const Object& target);
Tween Play(const Object& target, float duration, std::unique_ptr<Motion> motion);
/// Calls `callback` after `seconds`.
Tween After(const Object& target, float seconds, std::function<void()> callback);

// Values: float, int (rounded), Vec2 and Color. The type is that of the getter, or of `from`.

/// From what `get` answers when the tween first plays.
template <std::invocable Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter>> to, float duration) {
    return Play(target, duration, std::make_unique<ValueMotion<Getter, Setter>>(std::move(get), std::move(set), to));
}

template <class T, std::invocable<T> Setter>
Tween Value(const Object& target, T from, std::type_identity_t<T> to, float duration, Setter set) {
    const auto get = [from] { return from; };
    return To(target, get, std::move(set), to, duration);
}

/// A property by its accessors: `Property(slider, &Slider::Value, &Slider::SetValue, 1, 0.3f)`.
template <class Target, class Getter, class Setter>
Tween Property(Target& target, Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter, Target&>> to,
               float duration) {
    const auto get = [&target, getter] { return std::invoke(getter, target); };
    const auto set = [&target, setter](auto value) { std::invoke(setter, target, value); };
    return To(target, get, set, to, duration);
}

// Colours. The target has `GetColor` and `SetColor`; for a fade, `Alpha` and `SetAlpha` do as well.

template <class Target>
Tween Tint(Target& target, Color to, float duration) {
    return Property(target, &Target::GetColor, &Target::SetColor, to, duration);
}

/// Touches the alpha alone.
template <class Target>
Tween Fade(Target& target, float to, float duration) {
    if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
        return Property(target, &Target::Alpha, &Target::SetAlpha, to, duration);
    } else {
        const auto get = [](Target& faded) { return faded.GetColor().a; };
        const auto set = [](Target& faded, float alpha) { faded.SetColor(faded.GetColor().WithAlpha(alpha)); };
        return Property(target, get, set, to, duration);
    }
}

// Transforms, in world space unless named local. A tween of one axis leaves the other free.

Tween Move(Transform& transform, Vec2 to, float duration);
Tween LocalMove(Transform& transform, Vec2 to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
/// At constant speed before easing, from where the transform stands when the tween first plays.
Tween MoveAlong(Transform& transform, Path path, float duration);
Tween LocalMoveAlong(Transform& transform, Path path, float duration);

/// The local scale.
Tween Scale(Transform& transform, Vec2 to, float duration);
Tween Scale(Transform& transform, float to, float duration);

/// To an angle, by the shorter way.
Tween Rotate(Transform& transform, float toDegrees, float duration);
Tween LocalRotate(Transform& transform, float toDegrees, float duration);
/// Anticlockwise by any amount, whole turns included.
Tween RotateBy(Transform& transform, float degrees, float duration);

struct Shake {
    float degrees = 10;     ///< the widest swing
    int vibrato = 10;       ///< swings a second
    float randomness = 90;  ///< 0 swings evenly; at 180 a swing may shrink to nothing
    bool fadeOut = true;
};
/// Swings to either side and ends at the angle it started from.
Tween ShakeRotation(Transform& transform, const Shake& shake, float duration);

// Layout rectangles.

Tween AnchoredMove(LayoutRect& rect, Vec2 to, float duration);
Tween AnchoredMoveX(LayoutRect& rect, float to, float duration);
Tween AnchoredMoveY(LayoutRect& rect, float to, float duration);
/// The size delta.
Tween Resize(LayoutRect& rect, Vec2 to, float duration);

/// The tweens of a target, of an id, or of both: `Kill(gem)`, `Kill("ShopScroll")`, `Kill({button, "Bump"})`. A
/// component, its object and its transform are three different targets.
struct Filter {
    Filter(const Object& ofTarget, std::string_view ofId = {}) : target(ofTarget.Id()), id(ofId) {}
    template <std::convertible_to<std::string_view> Text>
    Filter(const Text& ofId) : id(ofId) {}

    ObjectId target;
    std::string_view id;
};

// As the operations of `Tween`, on every match, oldest first; tweens that their callbacks make are left alone. All of
// them end, those kept after completion too.
void Kill(const Filter& filter);
void Complete(const Filter& filter);
void CompleteSkippingSteps(const Filter& filter);
void JumpToEnd(const Filter& filter);

bool IsTweening(const Filter& filter);
/// A sequence counts as one.
int ActiveCount();
/// Only a hint: the capacity grows as needed.
void Reserve(int count);

}  // namespace Pelmar::Engine::Tweens

namespace Pelmar {
namespace Tweens = Engine::Tweens;
}  // namespace Pelmar
