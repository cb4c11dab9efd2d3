/*
 * Plays the clips of one variant on one audio source, with fades, limits on repeated plays, and
 * loops that fade in and out on each pass. Play chooses between one-shots, a plain clip and
 * SpecialLoop, and starts routines that count running sounds and time the limits. Stop and Pause
 * both go through BeginHalt, which ends those routines and leaves the halt pending until EndFade
 * carries it out. Init must come before anything else, since the other methods use the data and
 * the source without checking them.
 */
#include "core/audio/AudioClipPlayer.hpp"

#include <algorithm>
#include <utility>

#include "core/audio/AudioTweener.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Audio {
namespace {

float LengthOf(const AudioClipPtr& clip) {
    return clip ? clip->Length() : 0;
}

}  // namespace

// The tween and the routines call back into this player from scene objects, so they must end
// before it is gone.
AudioClipPlayer::~AudioClipPlayer() {
    if (fadeAudioTween_) fadeAudioTween_->Kill();
    if (runner_) runner_->StopAllRoutines();
}

void AudioClipPlayer::Init(AudioClipPlayerData& playerData, Engine::AudioSource& audioSource) {
    playerData_ = &playerData;
    audioSource_ = &audioSource;
}

void AudioClipPlayer::SetPlayerData(AudioClipPlayerData& playerData) {
    // Halts at once, so that no routine started for the old data goes on with the new.
    Stop(0);
    playerData_ = &playerData;
}

void AudioClipPlayer::Play(float volume, float fadeDuration, std::function<void()> onComplete, bool playLastSound) {
    if (!canPlay_) return;
    const AudioClipPtr clip = playLastSound ? playerData_->GetLastClipData() : playerData_->GetNextClipData();
    // With a limit of 2, a third play is refused until one of the two running sounds has lasted
    // its length.
    if (simultaneousAudioPlaying_ >= playerData_->MaxSimultaneous) return;
    // Carries out a stop or pause that is still fading; left pending, it would later silence the
    // new sound. It comes after the checks, so a refused play does not cut the fade short.
    EndFade();

    const bool allAtOnce = playerData_->SelectionMethod == SelectionMethod::AllAtOnce;
    if (allAtOnce) {
        PlayAllAtOnce(volume);
    } else {
        PlayClip(clip, volume, fadeDuration);
    }
    if (playerData_->MinTimeBetweenPlay > 0) Runner().StartRoutine(MinTimeBetween());
    if (onComplete && (allAtOnce || !playerData_->IsOneShot())) {
        Runner().StartRoutine(TrackOnAudioFinished(std::move(onComplete)));
    }
}

void AudioClipPlayer::Stop(float fadeDuration) {
    BeginHalt(Halt::Stop, fadeDuration);
}

void AudioClipPlayer::Pause(float fadeDuration) {
    if (!audioSource_->IsPlaying()) {
        Stop(0);
        return;
    }
    paused_ = true;
    if (playerData_->IsOneShot()) {
        Log::Warning("Pausing isn't available on oneShotPlayed sounds");
        return;
    }
    BeginHalt(Halt::Pause, fadeDuration);
}

void AudioClipPlayer::UnPause(float fadeDuration, float volume) {
    // Without an earlier pause there is nothing to continue, so the last clip is played again.
    if (!std::exchange(paused_, false)) {
        Play(volume, fadeDuration, {}, true);
        return;
    }
    if (playerData_->IsOneShot()) {
        Log::Warning("UnPausing isn't available on oneShotPlayed sounds");
        return;
    }

    // If the pause is still fading out, the source has not been paused yet; this pauses it, so
    // that the steps below always start from a paused source.
    EndFade();
    if (playerData_->IsSpecialLoop()) {
        // Pausing ended the loop's routine, so a new one takes over from the current position of
        // the clip.
        Runner().StartRoutine(SpecialLoop(volume, LengthOf(audioSource_->Clip()), true));
        return;
    }
    FadeIn(volume, fadeDuration);
    audioSource_->UnPause();
}

void AudioClipPlayer::PlayAllAtOnce(float volume) {
    if (playerData_->Category == MixerCategory::Music) {
        Log::Warning("Selection Method 'SelectionMethod.AllAtOnce' cannot play music, only effect ");
    }
    float longest = 0;
    for (const AudioClipPtr& clip : playerData_->AudioClips) {
        longest = std::max(longest, LengthOf(clip));
        audioSource_->PlayOneShot(clip, playerData_->Volume * volume);
    }
    // The whole set counts as one sound for as long as its longest clip: clips of 1 and 2.5
    // seconds hold the count for 2.5.
    Runner().StartRoutine(TrackPlayingAudio(longest));
}

void AudioClipPlayer::PlayClip(const AudioClipPtr& clip, float volume, float fadeDuration) {
    if (!clip) return;
    Runner().StartRoutine(TrackPlayingAudio(clip->Length()));
    if (playerData_->IsOneShot()) {
        audioSource_->PlayOneShot(clip, playerData_->Volume * volume);
        return;
    }

    audioSource_->SetClip(clip);
    if (playerData_->IsSpecialLoop()) {
        Runner().StartRoutine(SpecialLoop(volume, clip->Length(), false));
        return;
    }
    // The volume is set before playback starts, so that a fade begins from silence.
    FadeIn(volume, fadeDuration);
    audioSource_->Play();
}

void AudioClipPlayer::FadeIn(float volume, float fadeDuration) {
    if (fadeDuration != 0) {
        Fade(0, playerData_->Volume * volume, fadeDuration);
    } else {
        audioSource_->SetVolume(playerData_->Volume * volume);
    }
}

void AudioClipPlayer::Fade(float from, float to, float duration, std::function<void()> onComplete) {
    // At once: the tween's first update is a frame away, and the old volume would be heard until then.
    audioSource_->SetVolume(from);
    if (fadeAudioTween_) fadeAudioTween_->Kill();
    fadeAudioTween_ = std::make_shared<AudioTween>(
        from, to, duration, [this](float volume) { audioSource_->SetVolume(volume); }, std::move(onComplete));
    audioSource_->Owner().FindInParents<AudioTweener>()->AddAudioTween(fadeAudioTween_);
}

// Ends the routines first, so that a loop cannot start another pass during the fade. A waiting
// onComplete is dropped with them and does not run.
void AudioClipPlayer::BeginHalt(Halt halt, float fadeDuration) {
    Runner().StopAllRoutines();
    pendingHalt_ = halt;
    if (fadeDuration != 0) {
        Fade(audioSource_->Volume(), 0, fadeDuration, [this] { EndFade(); });
    } else {
        EndFade();
    }
}

// Carries out the pending halt, whether its fade has run out, was cut short or never existed. The
// pending value is taken out first, so a second call changes nothing more than the tween.
void AudioClipPlayer::EndFade() {
    if (fadeAudioTween_) fadeAudioTween_->Kill();
    const Halt halt = std::exchange(pendingHalt_, Halt::None);
    if (halt == Halt::None) return;

    if (halt == Halt::Stop) {
        audioSource_->Stop();
    } else {
        audioSource_->Pause();
    }
    // One-shots never set the source's volume, so a fade must not leave it down.
    audioSource_->SetVolume(1);
    // The routines that would have lowered the count and set canPlay_ again were ended in
    // BeginHalt. Without this reset the player could go on refusing to play.
    simultaneousAudioPlaying_ = 0;
    canPlay_ = true;
}

RoutineRunner& AudioClipPlayer::Runner() {
    if (!runner_) runner_ = &audioSource_->Owner().AddComponent<RoutineRunner>();
    return *runner_;
}

Routine AudioClipPlayer::TrackPlayingAudio(float duration) {
    ++simultaneousAudioPlaying_;
    co_await Wait::Seconds{duration};
    --simultaneousAudioPlaying_;
}

Routine AudioClipPlayer::TrackOnAudioFinished(std::function<void()> onComplete) {
    while (audioSource_->IsPlaying()) co_await Wait::NextFrame{};
    onComplete();
}

Routine AudioClipPlayer::MinTimeBetween() {
    canPlay_ = false;
    co_await Wait::Seconds{playerData_->MinTimeBetweenPlay};
    canPlay_ = true;
}

// Repeats the clip until its routine is stopped from outside. Only the first pass can resume;
// later ones start the clip from the beginning.
Routine AudioClipPlayer::SpecialLoop(float volume, float clipLength, bool resume) {
    for (;; resume = false) {
        audioSource_->SetVolume(0);
        if (resume) {
            audioSource_->UnPause();
        } else {
            audioSource_->Play();
        }

        const float remaining = clipLength - audioSource_->Position();
        // When the rest of the clip is too short for both fades, each gets half of it. With fades
        // of 2 and 3 seconds, a clip of 10 fades out from second 7. Resumed at second 8, it has 2
        // seconds left, so it fades in for 1 and out from second 9.
        const bool canFade = remaining >= playerData_->LoopFadeIn + playerData_->LoopFadeOut;
        const float fadeOut = canFade ? playerData_->LoopFadeOut : remaining / 2;
        Fade(0, playerData_->Volume * volume, canFade ? playerData_->LoopFadeIn : remaining / 2);
        // One long frame can pass both the start of the fade and the end of the clip.
        while (audioSource_->IsPlaying() && audioSource_->Position() < clipLength - fadeOut) co_await Wait::NextFrame{};

        // Starts from the present volume, since the fade in may not have reached its end.
        Fade(audioSource_->Volume(), 0, fadeOut);
        while (audioSource_->IsPlaying()) co_await Wait::NextFrame{};
        co_await Wait::Seconds{playerData_->DelayBetweenLoops};
    }
}

}  // namespace Pelmar::Audio
