/*
 * Plays a repeating shake as a looping tween sequence, in a strong phase that hands over to a
 * weak, endless one when it completes.
 */
#include "app/game/tray/ShakeableRect.hpp"

#include "core/utility/TransformExtensions.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kStrongShake = 0.8f;
constexpr float kStrongPauseSeconds = 1.5f;
constexpr int kStrongShakeCount = 5;
constexpr float kWeakShake = 0.2f;
constexpr float kWeakPauseSeconds = 3;

}  // namespace

void ShakeableRect::Shake() {
    Repeat(kStrongShake, kStrongPauseSeconds, kStrongShakeCount).OnComplete([this] { MoveToSlowShaking(); });
}

void ShakeableRect::MoveToSlowShaking() {
    Repeat(kWeakShake, kWeakPauseSeconds, kEndlessLoops);
}

void ShakeableRect::StopShaking() {
    Tweens::Kill(kTweenId);
    // Killing the sequence ends only the repetition, so a shake that it has already started is
    // killed separately.
    Tweens::Kill({GetTransform(), "Shake"});
}

Sequence ShakeableRect::Repeat(float strength, float pause, int loops) {
    // The interval starts along with the shake and so includes its length: a strong round takes
    // 0.5 + 1.5 = 2 seconds.
    return Tweens::NewSequence(*this)
        .SetId(kTweenId)
        .KillWhenInactive(Owner())
        .AppendCallback(
            [this, strength] { Utility::Shake::TransformExtensions::Shake(GetTransform(), kShakeSeconds, strength); })
        .AppendInterval(kShakeSeconds + pause)
        .SetLoops(loops);
}

}  // namespace Pelmar::Vorlin
