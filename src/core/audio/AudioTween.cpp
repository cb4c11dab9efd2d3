/*
 * Moves a value linearly between two ends as frame times add up, reporting the start, each step
 * and the end.
 */
#include "core/audio/AudioTween.hpp"

#include <utility>

#include "engine/math/Vector.hpp"

namespace Pelmar::Audio {

AudioTween::AudioTween(float from, float to, float duration, std::function<void(float)> onUpdate,
                       std::function<void()> onComplete, std::function<void()> onPlay)
    : from_(from),
      to_(to),
      duration_(duration),
      onUpdate_(std::move(onUpdate)),
      onPlay_(std::move(onPlay)),
      onComplete_(std::move(onComplete)) {}

void AudioTween::Update(float deltaTime) {
    if (const auto onPlay = std::exchange(onPlay_, {})) onPlay();
    time_ += deltaTime;
    // A zero duration jumps to the end value instead of dividing by zero; 0.5 s into a 2 s fade is
    // a quarter of the way.
    if (onUpdate_) onUpdate_(Lerp(from_, to_, duration_ > 0 ? Clamp01(time_ / duration_) : 1));
    if (time_ >= duration_ && onComplete_) onComplete_();
}

}  // namespace Pelmar::Audio
