#pragma once

#include <memory>

namespace Pelmar::Engine {

struct AudioClip;

/// One playing of a clip, which starts when the voice is made and stops when it is destroyed. When the output has no
/// channel to give, it keeps time silently.
class AudioVoice {
public:
    AudioVoice(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop);
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    void SetGain(float gain);
    void SetLoop(bool loop);
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused);

    bool HasEnded() const;
    /// Seconds into the clip.
    float Position() const;
    /// Moves a silent voice on; a sounding one follows its device.
    void Advance(float seconds);

private:
    unsigned channel_ = 0;
    float length_;
    float silentPosition_ = 0;
    bool loop_ = false;
    bool paused_ = false;
};

}  // namespace Pelmar::Engine
