/*
 * Plays one clip once or in a loop, starting on construction and stopping on destruction. With a
 * channel, OpenAL plays the sound and keeps its time and state. Without one, Advance moves
 * silentPosition_ instead, so that HasEnded and Position still work for callers.
 */
#include "engine/audio/AudioVoice.hpp"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/math/Vector.hpp"

namespace Pelmar::Engine {

AudioVoice::AudioVoice(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop)
    : length_(clip->Length()), loop_(loop) {
    const unsigned buffer = AudioOutput::Current().BufferOf(clip);
    if (buffer) alGenSources(1, &channel_);
    // The channel is missing when there is no buffer or when OpenAL has no source left to give;
    // both cases go on silently.
    if (!channel_) return;

    alSourcei(channel_, AL_BUFFER, static_cast<ALint>(buffer));
    // As recorded, with no placement in space; and through the best resampler, since the default one makes high pure
    // tones buzz.
    alSourcei(channel_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(channel_, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    SetGain(gain);
    SetLoop(loop);
    alSourcePlay(channel_);
}

AudioVoice::~AudioVoice() {
    if (channel_) alDeleteSources(1, &channel_);
}

void AudioVoice::SetGain(float gain) {
    if (channel_) alSourcef(channel_, AL_GAIN, Clamp01(gain));
}

void AudioVoice::SetLoop(bool loop) {
    loop_ = loop;
    if (channel_) alSourcei(channel_, AL_LOOPING, loop);
}

void AudioVoice::SetPaused(bool paused) {
    // Playing a source that is already playing or has stopped would start it from the beginning,
    // so repeated calls and ended voices are ignored.
    if (paused == paused_ || HasEnded()) return;
    paused_ = paused;
    if (channel_) (paused ? alSourcePause : alSourcePlay)(channel_);
}

bool AudioVoice::HasEnded() const {
    if (!channel_) return silentPosition_ >= length_;
    // Should the query fail, the voice counts as ended and its owner can drop it.
    ALint state = AL_STOPPED;
    alGetSourcei(channel_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

float AudioVoice::Position() const {
    float seconds = silentPosition_;
    if (channel_) alGetSourcef(channel_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioVoice::Advance(float seconds) {
    if (channel_ || paused_) return;
    silentPosition_ += seconds;
    // Wrapping keeps a looping voice from reaching its length, which HasEnded would take for the
    // end.
    if (loop_) silentPosition_ = Wrap(silentPosition_, length_);
}

}  // namespace Pelmar::Engine
