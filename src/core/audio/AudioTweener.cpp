/*
 * Holds the running fades and moves each on by the frame's time, dropping it once it is finished
 * or killed.
 */
#include "core/audio/AudioTweener.hpp"

#include <algorithm>
#include <utility>

#include "engine/runtime/Time.hpp"

namespace Pelmar::Audio {

void AudioTweener::AddAudioTween(std::shared_ptr<AudioTween> audioTween) {
    audioTweens_.push_back(std::move(audioTween));
}

bool AudioTweener::ContainsAudioTween(const std::shared_ptr<AudioTween>& audioTween) const {
    return std::ranges::find(audioTweens_, audioTween) != audioTweens_.end();
}

void AudioTweener::OnUpdate() {
    // By index, from the end: a callback may append a tween.
    for (std::ptrdiff_t index = std::ssize(audioTweens_) - 1; index >= 0; --index) {
        // Refers to the tween and not to its slot in the vector, so it survives a reallocation
        // when a callback appends.
        AudioTween& tween = *audioTweens_[index];
        if (!tween.IsKilled()) tween.Update(Engine::Time::Delta());
        if (tween.IsFinished()) audioTweens_.erase(audioTweens_.begin() + index);
    }
}

}  // namespace Pelmar::Audio
