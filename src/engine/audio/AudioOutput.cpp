/*
 * Owns the sound device and the buffers that voices play from. OpenSpeakers or OpenLoopback
 * installs the device, and BufferOf then uploads each clip once and hands out the same buffer
 * afterwards. With the loopback device, MixLoopback runs in the Effects phase and adds to heard_,
 * which TakeHeard empties. Buffers belong to the open device, so they are released before it
 * closes.
 */
#include "engine/audio/AudioOutput.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <utility>

#include "engine/audio/AudioClip.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"

namespace Pelmar::Engine {

/// An open device with its context made current.
class AudioOutput::Device {
public:
    /// Takes over `handle`, which may be null. Null on failure.
    static std::unique_ptr<Device> Adopt(ALCdevice* handle, const ALCint* attributes) {
        auto device = std::make_unique<Device>();
        // The handle is owned before anything can fail, so each early return closes the device.
        device->handle_.reset(handle);
        if (handle) device->context_.reset(alcCreateContext(handle, attributes));
        if (!device->context_ || !alcMakeContextCurrent(device->context_.get())) return nullptr;
        return device;
    }

    ALCdevice* Get() const { return handle_.get(); }

private:
    static void CloseContext(ALCcontext* context) {
        // OpenAL does not destroy a context that is still current, so it is released first.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    // Members are destroyed in reverse order, so declaring the handle first closes the device
    // after its context has gone.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle_{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&CloseContext)> context_{nullptr, CloseContext};
};

AudioOutput& AudioOutput::Current() {
    return Runtime::Get<AudioOutput>();
}

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    // This body runs before device_ is destroyed, while the context that the calls need still
    // exists.
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

bool AudioOutput::OpenSpeakers() {
    if (device_) return false;
    device_ = Device::Adopt(alcOpenDevice(nullptr), nullptr);
    return device_ != nullptr;
}

bool AudioOutput::OpenLoopback() {
    // Pairs of a key and its value, ended by a zero.
    constexpr ALCint kStereoFloats[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        kLoopbackRate,
                                        0};
    if (device_) return false;
    device_ = Device::Adopt(alcLoopbackOpenDeviceSOFT(nullptr), kStereoFloats);
    if (device_) Runtime::On(Phase::Effects).Subscribe(*this, [this] { MixLoopback(); });
    return device_ != nullptr;
}

std::vector<float> AudioOutput::TakeHeard() {
    return std::exchange(heard_, {});
}

unsigned AudioOutput::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // Nothing is stored without a device, so a clip first played in silence still gets a real
    // buffer once a device is open.
    if (!device_) return 0;
    // The key is the clip's pointer, not its content. It also keeps the clip alive, so that a new
    // clip cannot appear at the same address and be given the old buffer.
    const auto [entry, isNew] = buffers_.try_emplace(clip, 0);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size()), clip->sampleRate);
    }
    return entry->second;
}

void AudioOutput::MixLoopback() {
    framesOwed_ += static_cast<double>(Time::RealDelta()) * kLoopbackRate;
    const auto frames = static_cast<ALCsizei>(framesOwed_);
    // The fraction is carried over, or the sound would fall behind the clock. Frames of 1/80
    // second owe 551.25 samples per channel: three give 551, and the fourth gives 552.
    framesOwed_ -= frames;

    const std::size_t start = heard_.size();
    // Each frame holds a left and a right sample, hence twice the count.
    heard_.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device_->Get(), heard_.data() + start, frames);
}

}  // namespace Pelmar::Engine
