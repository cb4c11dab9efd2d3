#pragma once

#include <functional>
#include <memory>

#include "core/audio/AudioClipPlayerData.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class AudioSource;
}

namespace Pelmar::Audio {

class AudioTween;

/// Hosts one player's waiting routines, so that stopping them all is one operation.
class RoutineRunner final : public Engine::Component {};

/// Plays one sound event on one source, within the limits of its variant. A `volume` is a factor on the variant's own;
/// a `fadeDuration` is in seconds, 0 for none.
class AudioClipPlayer final : public Engine::Object {
public:
    ~AudioClipPlayer() override;

    /// The variant must outlive the player. The source's object, or an ancestor, carries the `AudioTweener`.
    void Init(AudioClipPlayerData& playerData, Engine::AudioSource& audioSource);
    /// Stops the sound first.
    void SetPlayerData(AudioClipPlayerData& playerData);

    /// Refused silently when it comes too soon or too many are playing. `onComplete` is never called for a one-shot
    /// effect, nor for a sound that is stopped or paused.
    void Play(float volume, float fadeDuration, std::function<void()> onComplete, bool playLastSound);
    void Stop(float fadeDuration);
    /// Stops a player that is not playing.
    void Pause(float fadeDuration);
    /// Plays the last clip again when the player is not paused.
    void UnPause(float fadeDuration, float volume);

    const std::shared_ptr<AudioTween>& FadeAudioTween() const { return fadeAudioTween_; }

private:
    enum class Halt { None, Stop, Pause };

    void PlayAllAtOnce(float volume);
    void PlayClip(const AudioClipPtr& clip, float volume, float fadeDuration);
    void FadeIn(float volume, float fadeDuration);
    void Fade(float from, float to, float duration, std::function<void()> onComplete = {});
    void BeginHalt(Halt halt, float fadeDuration);
    /// Ends the current fade; the stop or pause that it was leading to takes effect now.
    void EndFade();
    RoutineRunner& Runner();

    Routine TrackPlayingAudio(float duration);
    Routine TrackOnAudioFinished(std::function<void()> onComplete);
    Routine MinTimeBetween();
    Routine SpecialLoop(float volume, float clipLength, bool resume);

    AudioClipPlayerData* playerData_ = nullptr;
    Handle<Engine::AudioSource> audioSource_;
    Handle<RoutineRunner> runner_;
    std::shared_ptr<AudioTween> fadeAudioTween_;
    Halt pendingHalt_ = Halt::None;
    int simultaneousAudioPlaying_ = 0;
    bool canPlay_ = true;
    bool paused_ = false;
};

}  // namespace Pelmar::Audio
