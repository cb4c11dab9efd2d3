/*
 * Creates the tweens that move, scale, turn and shake transforms and move or resize layout
 * rectangles. Plain values go through `Property`, with `Axis` narrowing a vector to one
 * coordinate. Paths and turns have motions of their own, which read their start in `Begin` and
 * compute each state from it.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/data/Random.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::Engine::Tweens {
namespace {

enum class Space { World, Local };

class PathMotion final : public Motion {
public:
    PathMotion(Transform& transform, Space space, Path path)
        : transform_(transform), space_(space), path_(std::move(path)) {}

    void Begin() override {
        // The start is read in the space in which `Apply` writes; the path's points have to be
        // given in that space too.
        path_.StartAt(space_ == Space::World ? transform_.Position() : transform_.LocalPosition());
    }
    void Apply(float progress) override {
        // `PointAt` clamps, so an overshooting ease stops at the path's ends.
        const Vec2 point = path_.PointAt(progress);
        space_ == Space::World ? transform_.SetPosition(point) : transform_.SetLocalPosition(point);
    }

private:
    // Held by reference, so the transform must outlive the motion.
    Transform& transform_;
    Space space_;
    Path path_;
};

/// Adds `offset(startAngle, progress)` degrees to the angle that the transform starts with.
template <class Offset>
class TurnMotion final : public Motion {
public:
    TurnMotion(Transform& transform, Space space, Offset offset)
        : transform_(transform), space_(space), offset_(std::move(offset)) {}

    void Begin() override { start_ = space_ == Space::World ? transform_.Angle() : transform_.LocalAngle(); }
    void Apply(float progress) override {
        // Computed from the start angle and not from the current one, so that frames add up no
        // error and other changes to the angle are overwritten.
        const float angle = start_ + offset_(start_, progress);
        space_ == Space::World ? transform_.SetAngle(angle) : transform_.SetLocalAngle(angle);
    }

private:
    Transform& transform_;
    Space space_;
    Offset offset_;
    float start_ = 0;
};

template <class Offset>
Tween Turn(Transform& transform, Space space, float duration, Offset offset) {
    return Play(transform, duration, std::make_unique<TurnMotion<Offset>>(transform, space, std::move(offset)));
}

Tween TurnTo(Transform& transform, Space space, float degrees, float duration) {
    // The way to turn is found from the start angle and then scaled. If it is 20 degrees from 350
    // to 10, half the progress stands at 360, and a progress above 1 swings past the target.
    return Turn(transform, space, duration,
                [degrees](float start, float progress) { return ShortestTurn(start, degrees) * progress; });
}

/// One coordinate of a vector property.
template <class Target>
Tween Axis(Target& target, Vec2 (Target::*getter)() const, void (Target::*setter)(Vec2), int axis, float to,
           float duration) {
    const auto get = [=](Target& moved) { return (moved.*getter)()[axis]; };
    // Reads the whole vector anew at each step and replaces one coordinate, so tweens of x and y
    // can run side by side without undoing each other.
    const auto set = [=](Target& moved, float value) {
        Vec2 vector = (moved.*getter)();
        vector[axis] = value;
        (moved.*setter)(vector);
    };
    return Property(target, get, set, to, duration);
}

/// The turning points of a shake, from rest to rest.
std::vector<float> SwingsOf(const Shake& shake, float duration) {
    constexpr int kFewestSwings = 2;
    constexpr float kFullRandomness = 180;
    // Swings are counted per second: a vibrato of 10 over 0.5 seconds gives 5. Very short shakes
    // still get two, one to each side.
    const int count = std::max(static_cast<int>(shake.vibrato * duration), kFewestSwings);
    // A randomness of 90 gives 0.5, so a random draw of 0.6 weakens a swing to 1 - 0.5 * 0.6 = 0.7
    // of its strength.
    const float unevenness = Clamp01(shake.randomness / kFullRandomness);

    std::vector<float> angles{0};
    for (int swing = 0; swing < count; ++swing) {
        const float side = swing % 2 == 0 ? 1 : -1;
        // Fading over 5 swings gives the strengths 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(swing) / count : 1;
        angles.push_back(side * fade * shake.degrees * (1 - unevenness * Random::Value()));
    }
    // With rest at both ends there are `count` + 2 angles, and the transform finishes at its start
    // angle.
    angles.push_back(0);
    return angles;
}

}  // namespace

Tween Move(Transform& transform, Vec2 to, float duration) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween LocalMove(Transform& transform, Vec2 to, float duration) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

// Leaves y to others, so it can run together with `LocalMoveY`.
Tween LocalMoveX(Transform& transform, float to, float duration) {
    return Axis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, duration);
}

Tween LocalMoveY(Transform& transform, float to, float duration) {
    return Axis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, duration);
}

// The path begins wherever the transform is when the tween first plays, so `path` holds just what
// follows.
Tween MoveAlong(Transform& transform, Path path, float duration) {
    return Play(transform, duration, std::make_unique<PathMotion>(transform, Space::World, std::move(path)));
}

Tween LocalMoveAlong(Transform& transform, Path path, float duration) {
    return Play(transform, duration, std::make_unique<PathMotion>(transform, Space::Local, std::move(path)));
}

Tween Scale(Transform& transform, Vec2 to, float duration) {
    const auto set = [](Transform& scaled, Vec2 scale) { scaled.SetLocalScale(scale); };
    return Property(transform, &Transform::LocalScale, set, to, duration);
}

Tween Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vec2{to, to}, duration);
}

Tween Rotate(Transform& transform, float toDegrees, float duration) {
    return TurnTo(transform, Space::World, toDegrees, duration);
}

Tween LocalRotate(Transform& transform, float toDegrees, float duration) {
    return TurnTo(transform, Space::Local, toDegrees, duration);
}

// The angle is not shortened: 720 degrees make two full turns.
Tween RotateBy(Transform& transform, float degrees, float duration) {
    return Turn(transform, Space::World, duration, [degrees](float, float progress) { return degrees * progress; });
}

Tween ShakeRotation(Transform& transform, const Shake& shake, float duration) {
    // The swings are drawn once, when the tween is created, so repeated plays of it show the same
    // shake.
    const auto offset = [angles = SwingsOf(shake, duration)](float, float progress) {
        const float place = Clamp01(progress) * (angles.size() - 1);
        // Five swings make seven angles. A progress of 0.25 gives the place 1.5, halfway between
        // angles 1 and 2. At progress 1 the place is 6, and the limit of 5 keeps `index + 1`
        // inside the list.
        const std::size_t index = std::min(static_cast<std::size_t>(place), angles.size() - 2);
        return Lerp(angles[index], angles[index + 1], Eased(Ease::InOutSine, place - index));
    };
    // Each swing is already eased between its turning points, so linear time keeps all swings
    // equally long.
    return Turn(transform, Space::Local, duration, offset).SetEase(Ease::Linear);
}

Tween AnchoredMove(LayoutRect& rect, Vec2 to, float duration) {
    return Property(rect, &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, to, duration);
}

Tween AnchoredMoveX(LayoutRect& rect, float to, float duration) {
    return Axis(rect, &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, 0, to, duration);
}

Tween AnchoredMoveY(LayoutRect& rect, float to, float duration) {
    return Axis(rect, &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, 1, to, duration);
}

// `to` is a value for `SizeDelta`, which is what gets blended.
Tween Resize(LayoutRect& rect, Vec2 to, float duration) {
    return Property(rect, &LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta, to, duration);
}

}  // namespace Pelmar::Engine::Tweens
