#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/audio/AudioClipDatabase.hpp"
#include "core/audio/AudioClipPlayer.hpp"
#include "core/patterns/Singleton.hpp"

namespace Pelmar::Audio {

class AudioTweener;

/// Plays the game's sounds by event id. It reads the sound database on first use, so the bundle "audio" must have been
/// loaded by then. A `fadeDuration` is in seconds, 0 for none; a `volume` runs from 0 to 1. An unknown id logs an
/// error.
class AudioManager final : public Patterns::Singleton<AudioManager> {
public:
    enum class AudioBundle { audio };

    static void Play(std::string_view audioEventId, float fadeDuration = 0, float volume = 1,
                     std::function<void()> onComplete = {});
    /// Plays the clip that was chosen last.
    static void PlayAgain(std::string_view audioEventId, float fadeDuration = 0, float volume = 1,
                          std::function<void()> onComplete = {});
    static void Stop(std::string_view audioEventId, float fadeDuration = 0);
    static void Pause(std::string_view audioEventId, float fadeDuration = 0);
    static void UnPause(std::string_view audioEventId, float fadeDuration = 0, float volume = 1);

    /// Linear in decibels: 1 is full, 0.5 is 40 dB down, 0 is silent.
    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);

    void SetConfiguration(const AudioConfiguration& configuration);
    /// Stops the event. It keeps the mixer group and the looping of its first variant.
    void SetVariant(std::string_view audioEventID, std::string_view variantName);

    Handle<Engine::RunningRoutine> StartChildRoutine(Routine routine);
    void StopAllChildRoutine() { StopAllRoutines(); }

    /// None when the bundle was not loaded.
    AudioClipDatabase* AudioDatabase() const { return db_.get(); }
    /// Whether the sound database and every clip that it names could be read. Without them the game is silent, in
    /// part or whole, and goes on.
    bool IsWhole() const { return whole_; }
    Audio::AudioTweener& AudioTweener() const { return *audioTweener_; }

protected:
    void Init() override;

private:
    static AudioClipPlayer* FindPlayer(std::string_view audioEventId);
    static void SetVolume(std::string_view parameter, float volume);

    void AddPlayer(const std::string& audioEventId, AudioClipPlayerData& variant);
    void CleanPlayers();

    std::unique_ptr<AudioClipDatabase> db_;
    std::map<std::string, AudioClipPlayer, std::less<>> audioClipPlayers_;
    Audio::AudioTweener* audioTweener_ = nullptr;
    bool whole_ = false;
};

}  // namespace Pelmar::Audio
