#pragma once

#include <functional>

namespace Pelmar::Audio {

/// A linear volume fade, advanced by the `AudioTweener`. Any callback may be empty.
class AudioTween {
public:
    AudioTween(float from, float to, float duration, std::function<void(float)> onUpdate,
               std::function<void()> onComplete = {}, std::function<void()> onPlay = {});

    void Update(float deltaTime);
    /// Ends it where it is, without its completion.
    void Kill() { isFinished_ = true; }
    bool IsKilled() const { return isFinished_; }
    bool IsFinished() const { return time_ >= duration_ || isFinished_; }

private:
    float time_ = 0;
    float from_;
    float to_;
    float duration_;
    std::function<void(float)> onUpdate_;
    std::function<void()> onPlay_;
    std::function<void()> onComplete_;
    bool isFinished_ = false;
};

}  // namespace Pelmar::Audio
