#pragma once

#include <functional>

#include "engine/scene/Transform.hpp"
#include "engine/tweens/Tween.hpp"

/// Damped shakes of an object's local position and rotation. A shake has the transform as its target and the id
/// "Shake"; it first completes the one that is running, and however it ends it puts the object back at rest.
namespace Pelmar::Utility::Shake::TransformExtensions {

using ShakeCallback = std::function<void()>;

/// A wobble of random strength, in proportion to `scale`.
Tween Shake(Engine::Transform& ts, float duration, float scale, ShakeCallback callback = {});
/// A small circling, without rotation.
Tween RoundShake(Engine::Transform& ts, float duration, ShakeCallback callback = {});
Tween StrongShake(Engine::Transform& ts, ShakeCallback callback = {});

/// One oscillation, with each amplitude drawn from its range.
Tween DoRandomShake(Engine::Transform& ts, bool reverse, float tXMin, float tXMax, float tYMin, float tYMax,
                    float duration, float rThetaMin, float rThetaMax, ShakeCallback callback = {});

/// `tX` and `tY` are in local units, and `rTheta` is added to the sine of half the angle. The shake dies out, or with
/// `reverse` builds up. It makes `oscillations` / `duration` turns in all.
Tween DoShake(Engine::Transform& ts, bool reverse, float tX, float tY, float duration, float rTheta, float oscillations,
              ShakeCallback callback = {});

}  // namespace Pelmar::Utility::Shake::TransformExtensions
