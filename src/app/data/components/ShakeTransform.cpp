/*
 * Plays a rotation shake again and again from a single tween that is kept after it completes and
 * restarted with a delay. `replayTween_` decides on each completion whether another round follows,
 * so playing and stopping mostly come down to setting that flag.
 */
#include "app/data/components/ShakeTransform.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Vorlin {

void ShakeTransform::PlayShake() {
    replayTween_ = true;
    if (actualTween_) {
        // A tween that is still playing is left alone, as its completion will start the next round
        // by itself. One that has stopped begins again after the interval.
        if (!actualTween_.IsPlaying()) actualTween_.Restart(shakeInterval_);
        return;
    }
    actualTween_ = Tweens::ShakeRotation(GetTransform(), shake_, shakeDuration_);
    // Without `KeepAfterCompletion` there would be no tween left to restart. The link to this
    // component matters because the callback captures `this`.
    actualTween_.SetLink(*this).KeepAfterCompletion().PauseWhenInactive(Owner()).OnComplete([this] {
        if (replayTween_) actualTween_.Restart(shakeInterval_);
    });
}

void ShakeTransform::StopShake() {
    // Must be cleared before `Complete`, whose completion callback would otherwise start the next
    // round.
    replayTween_ = false;
    actualTween_.Complete();
}

}  // namespace Pelmar::Vorlin
