/*
 * Plays sounds for a component by keeping a list of voices, of which at most one belongs to the
 * clip and the rest are one-shots. Play and PlayOneShot add voices, OnAfterUpdate refreshes their
 * gain, advances them and drops those that have ended, and Stop drops them all. Dropping an entry
 * destroys its voice, which is what silences it.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/audio/AudioMixer.hpp"
#include "engine/math/Vector.hpp"
#include "engine/runtime/Time.hpp"

namespace Pelmar::Engine {

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioVoice* voice = ClipVoice()) voice->SetLoop(loop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
}

void AudioSource::Play() {
    // The old clip voice goes even when no new one can start. This keeps the clip voice unique,
    // which ClipVoice relies on when it takes the first match.
    std::erase_if(playing_, [](const Playing& playing) { return !playing.isOneShot; });
    if (clip_ && IsRunning()) playing_.push_back({std::make_unique<AudioVoice>(clip_, Gain(), loop_), 1, false});
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip || !IsRunning()) return;
    // The one-shot's own volume is kept apart, since each update computes the gain afresh: a
    // source at 0.5 with a one-shot at 0.5 plays at 0.25.
    playing_.push_back({std::make_unique<AudioVoice>(clip, Gain() * volume, false), volume, true});
}

void AudioSource::Stop() {
    playing_.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(
        playing_, [](const Playing& playing) { return !playing.voice->IsPaused() && !playing.voice->HasEnded(); });
}

float AudioSource::Position() const {
    const AudioVoice* voice = ClipVoice();
    return voice ? voice->Position() : 0;
}

void AudioSource::OnAfterUpdate() {
    for (const Playing& playing : playing_) {
        // SetVolume and changes to the group touch no voice themselves; they are heard from here
        // on.
        playing.voice->SetGain(Gain() * playing.volume);
        playing.voice->Advance(Time::RealDelta());
    }
    std::erase_if(playing_, [](const Playing& playing) { return playing.voice->HasEnded(); });
}

void AudioSource::SetPaused(bool paused) {
    for (const Playing& playing : playing_) playing.voice->SetPaused(paused);
}

float AudioSource::Gain() const {
    return group_ ? volume_ * group_->Gain() : volume_;
}

AudioVoice* AudioSource::ClipVoice() const {
    // Searches for the first entry whose isOneShot is false.
    const auto found = std::ranges::find(playing_, false, &Playing::isOneShot);
    return found == playing_.end() ? nullptr : found->voice.get();
}

}  // namespace Pelmar::Engine
