#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioVoice.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

struct AudioClip;
struct AudioMixerGroup;

/// Plays one clip, and any number of overlapping one-shots. Its volume, `Stop` and `Pause` act on all of them. It falls
/// silent when it is switched off.
class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    /// For the next `Play`.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<const AudioMixerGroup>& Group() const { return group_; }
    void SetGroup(std::shared_ptr<const AudioMixerGroup> group) { group_ = std::move(group); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    /// From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// From the beginning. Without a clip, nothing plays.
    void Play();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume = 1);
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }

    /// One-shots count; what is paused does not.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 once it has stopped.
    float Position() const;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Playing {
        std::unique_ptr<AudioVoice> voice;
        float volume;
        bool isOneShot;
    };

    void OnAfterUpdate() override;
    void SetPaused(bool paused);
    float Gain() const;
    AudioVoice* ClipVoice() const;

    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<const AudioMixerGroup> group_;
    float volume_ = 1;
    bool loop_ = false;
    std::vector<Playing> playing_;
};

}  // namespace Pelmar::Engine
