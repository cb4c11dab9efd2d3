#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/runtime/Object.hpp"

namespace Pelmar::Engine {

struct AudioClip;

/// Where sound goes. Until a device is opened, and when there is none, sources play silently by the frame clock.
/// A run opens one device at most.
class AudioOutput final : public Object {
public:
    static constexpr int kLoopbackRate = 44100;

    static AudioOutput& Current();

    AudioOutput();
    ~AudioOutput() override;

    /// False when the machine has no sound device.
    bool OpenSpeakers();
    /// For tests: mixes each frame's worth of sound into memory.
    [[nodiscard]] bool OpenLoopback();
    /// What the loopback device has mixed since the last call: left and right samples in turn, full scale 1.
    std::vector<float> TakeHeard();

private:
    friend class AudioVoice;
    class Device;

    /// The device's copy of the clip, made on first use; 0 without a device.
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void MixLoopback();

    std::unique_ptr<Device> device_;
    std::map<std::shared_ptr<const AudioClip>, unsigned> buffers_;
    double framesOwed_ = 0;
    std::vector<float> heard_;
};

}  // namespace Pelmar::Engine
