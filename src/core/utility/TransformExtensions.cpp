/*
 * Moves and turns a transform around its rest pose for a short time. Shake and RoundShake choose
 * ranges for DoRandomShake, which draws one value from each and passes them to DoShake;
 * StrongShake calls DoShake with fixed values. DoShake builds the tween, and its handlers carry
 * the rest pose with them, so nothing is stored outside the tween.
 */
#include "core/utility/TransformExtensions.hpp"

#include <cmath>
#include <utility>

#include "engine/data/Random.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::Utility::Shake::TransformExtensions {
namespace {

constexpr std::string_view kShakeId = "Shake";
constexpr float kTurnRadians = 2 * kPi;

/// The angle of the rotation quaternion of `degrees` once `amount` has been added to its z.
float WithQuaternionZRaised(float degrees, float amount) {
    // A turn by an angle about z has the quaternion parts z = sin(half) and w = cos(half). Since
    // atan2 needs only their ratio, the raised quaternion need not be normalised. From 0 degrees,
    // an amount of 1 gives atan2(1, 1), which is 45 degrees, and so an angle of 90.
    const float half = ShortestTurn(0, degrees) * kRadiansPerDegree / 2;
    return 2 * std::atan2(std::sin(half) + amount, std::cos(half)) * kDegreesPerRadian;
}

}  // namespace

Tween Shake(Engine::Transform& ts, float duration, float scale, ShakeCallback callback) {
    // A scale of 2 moves by up to 1 on each axis and draws a turn strength between 0.1 and 0.4.
    const float reach = scale * 0.5f;
    const float leastTurn = scale * 0.05f;
    const float mostTurn = scale * 0.2f;
    return DoRandomShake(ts, false, 0, reach, 0, reach, duration, leastTurn, mostTurn, std::move(callback));
}

Tween RoundShake(Engine::Transform& ts, float duration, ShakeCallback callback) {
    constexpr float kLeast = 2.5f;
    constexpr float kMost = 5;
    return DoRandomShake(ts, false, kLeast, kMost, kLeast, kMost, duration, 0, 0, std::move(callback));
}

Tween StrongShake(Engine::Transform& ts, ShakeCallback callback) {
    constexpr float kReach = 3;
    constexpr float kSeconds = 0.6f;
    constexpr float kOscillations = 4;
    return DoShake(ts, false, kReach, kReach, kSeconds, 0, kOscillations, std::move(callback));
}

Tween DoRandomShake(Engine::Transform& ts, bool reverse, float tXMin, float tXMax, float tYMin, float tYMax,
                    float duration, float rThetaMin, float rThetaMax, ShakeCallback callback) {
    const float tX = Engine::Random::Range(tXMin, tXMax);
    const float tY = Engine::Random::Range(tYMin, tYMax);
    const float rTheta = Engine::Random::Range(rThetaMin, rThetaMax);
    return DoShake(ts, reverse, tX, tY, duration, rTheta, 1, std::move(callback));
}

Tween DoShake(Engine::Transform& ts, bool reverse, float tX, float tY, float duration, float rTheta, float oscillations,
              ShakeCallback callback) {
    // This must come before the pose is read: the shake that is running puts the object back at
    // rest, and otherwise its displaced pose would be taken for the rest pose.
    Tweens::Complete({ts, kShakeId});
    const Vec2 restPosition = ts.LocalPosition();
    const float restAngle = ts.LocalAngle();
    // The phase runs over t from 0 to 1, not over seconds. StrongShake, with 4 oscillations in 0.6
    // seconds, thus makes about 6.7 turns. A duration of zero would divide by zero, so it gets no
    // turning at all.
    const float angularFactor = duration > 0 ? oscillations * kTurnRadians / duration : 0;

    const auto pose = [=, &ts](float t) {
        const float phase = angularFactor * t;
        const float damping = reverse ? t : 1 - t;
        // At phase 0 the sine is 0 and the cosine 1, so a shake that dies out starts at its full y
        // offset.
        ts.SetLocalPosition(restPosition + Vec2{std::sin(phase) * tX, std::cos(phase) * tY} * damping);
        ts.SetLocalAngle(WithQuaternionZRaised(restAngle, std::cos(phase) * damping * rTheta));
    };
    return Tweens::Value(ts, 0.f, 1, duration, pose)
        .SetEase(Ease::Linear)
        .SetId(kShakeId)
        .OnComplete(std::move(callback))
        .OnKill([=, &ts] {
            // With reverse the last pose is the most displaced one, and a shake killed midway is
            // off its rest pose too, so the pose is restored here and not left to the damping.
            ts.SetLocalPosition(restPosition);
            ts.SetLocalAngle(restAngle);
        });
}

}  // namespace Pelmar::Utility::Shake::TransformExtensions
