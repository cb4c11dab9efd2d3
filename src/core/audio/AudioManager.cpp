/*
 * Turns calls by event id into calls on one `AudioClipPlayer` per event, held in a map that `Init`
 * fills from the sound database. The static calls go through the singleton to that map, and an id
 * that is not in it ends in a logged error. The players point into the database, so it must live
 * as long as they do. Volumes for music and effects bypass the players and go to the database's
 * mixer.
 */
#include "core/audio/AudioManager.hpp"

#include <algorithm>
#include <utility>

#include "core/audio/AudioTweener.hpp"
#include "core/audio/BundleExtensionsForAudio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/math/Vector.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Audio {
namespace {

/// Gives whether every clip is there.
bool ReportMissingClips(const AudioClipPlayerDataList& event) {
    bool whole = true;
    for (const AudioClipPlayerData& variant : event.PlayerDatas) {
        for (const AudioClipPtr& clip : variant.AudioClips) {
            // `&=` does not short-circuit, so one run reports every missing clip and not just the
            // first.
            whole &= Log::Assert(clip != nullptr,
                                 "AudioClip is missing for event : '{}' / variant : '{}'. Remove the empty entries "
                                 "from the AudioClipDatabase and rebuild the bundle 'audio'.",
                                 event.AudioEventID, variant.VariantName);
        }
    }
    return whole;
}

}  // namespace

void AudioManager::Play(std::string_view audioEventId, float fadeDuration, float volume,
                        std::function<void()> onComplete) {
    // For an unknown id `onComplete` is dropped without being called, so nothing may depend on it
    // alone.
    if (auto* player = FindPlayer(audioEventId)) player->Play(volume, fadeDuration, std::move(onComplete), false);
}

void AudioManager::PlayAgain(std::string_view audioEventId, float fadeDuration, float volume,
                             std::function<void()> onComplete) {
    // The final `true` asks the player for the clip chosen last instead of a new choice.
    if (auto* player = FindPlayer(audioEventId)) player->Play(volume, fadeDuration, std::move(onComplete), true);
}

void AudioManager::Stop(std::string_view audioEventId, float fadeDuration) {
    if (auto* player = FindPlayer(audioEventId)) player->Stop(fadeDuration);
}

void AudioManager::Pause(std::string_view audioEventId, float fadeDuration) {
    if (auto* player = FindPlayer(audioEventId)) player->Pause(fadeDuration);
}

void AudioManager::UnPause(std::string_view audioEventId, float fadeDuration, float volume) {
    if (auto* player = FindPlayer(audioEventId)) player->UnPause(fadeDuration, volume);
}

void AudioManager::SetMusicVolume(float volume) {
    SetVolume(AudioClipDatabase::kMusicVolume, volume);
}

void AudioManager::SetSFXVolume(float volume) {
    SetVolume(AudioClipDatabase::kSfxVolume, volume);
}

void AudioManager::SetConfiguration(const AudioConfiguration& configuration) {
    // An entry with an unknown event or variant is logged and passed over; the others still take
    // effect.
    for (const auto& [audioEventId, variantName] : configuration) SetVariant(audioEventId, variantName);
}

void AudioManager::SetVariant(std::string_view audioEventID, std::string_view variantName) {
    const auto player = audioClipPlayers_.find(audioEventID);
    if (player == audioClipPlayers_.end()) {
        Log::Error("'{}' has no corresponding data in the AudioClipDatabase", audioEventID);
        return;
    }
    // The result needs no check against the end: players are made only for ids from this same
    // list, and the lookup above found one.
    auto& variants =
        std::ranges::find(db_->AudioClipPlayerDataLists, audioEventID, &AudioClipPlayerDataList::AudioEventID)
            ->PlayerDatas;
    const auto variant = std::ranges::find(variants, variantName, &AudioClipPlayerData::VariantName);
    if (variant == variants.end()) {
        Log::Error("'{}' had no variant named '{}' as it is specify on the current audio configuration", audioEventID,
                   variantName);
        return;
    }
    player->second.SetPlayerData(*variant);
}

Handle<Engine::RunningRoutine> AudioManager::StartChildRoutine(Routine routine) {
    // Runs on the manager itself, which is why `StopAllChildRoutine` ends it too.
    return StartRoutine(std::move(routine));
}

void AudioManager::Init() {
    // Comes before the players, whose sources are children of this object and need an ancestor
    // with the tweener. It also precedes the early return, so `AudioTweener()` has an object to
    // give even without a database.
    audioTweener_ = &Owner().AddComponent<Audio::AudioTweener>();
    db_ = BundleExtensionsForAudio::LoadDatabase(AudioBundle::audio);
    if (!db_) {
        Log::Error("The asset 'AudioClipDatabase' was not found in the bundle 'audio'. Load the bundle first.");
        // Leaves the manager usable but silent: `whole_` stays false, and with no players each
        // request by id logs an error.
        return;
    }
    whole_ = true;
    for (AudioClipPlayerDataList& event : db_->AudioClipPlayerDataLists) {
        whole_ &= ReportMissingClips(event);
        // `front()` below needs at least one variant. For an id listed twice, the player already
        // made is kept, as a second `Init` would replace its source.
        if (event.PlayerDatas.empty() || audioClipPlayers_.contains(event.AudioEventID)) {
            Log::Error("The audio event '{}' has no variant or is listed twice", event.AudioEventID);
            continue;
        }
        AddPlayer(event.AudioEventID, event.PlayerDatas.front());
    }
}

AudioClipPlayer* AudioManager::FindPlayer(std::string_view audioEventId) {
    auto& players = Instance().audioClipPlayers_;
    const auto player = players.find(audioEventId);
    if (player != players.end()) return &player->second;
    Log::Error("The audio event id \"{}\" doesn't exist Audio Clip Database!", audioEventId);
    return nullptr;
}

void AudioManager::SetVolume(std::string_view parameter, float volume) {
    Log::Assert(volume >= 0 && volume <= 1, "volume should be set to a value between 0 and 1");
    if (AudioClipDatabase* database = Instance().AudioDatabase()) {
        // A volume out of range is reported above, then clamped here: 1.5 acts as 1 and gives 0
        // dB, while 0 gives `kMuteDecibels`.
        database->audioMixer.SetParameter(parameter,
                                          Lerp(Engine::AudioMixerGroup::kMuteDecibels, 0.f, Clamp01(volume)));
    }
}

void AudioManager::AddPlayer(const std::string& audioEventId, AudioClipPlayerData& variant) {
    auto& source = Owner().AddChild(audioEventId).AddComponent<Engine::AudioSource>();
    source.SetGroup(variant.Category == MixerCategory::Music ? db_->musicMixerGroup : db_->sfxMixerGroup);
    // Only a seamless loop is left to the source. A loop with fades and a delay must let the clip
    // end, so that the player can time each pass.
    source.SetLoop(variant.IsSeamlessLoop());
    // The player is built in place in its map node, so pointers from `FindPlayer` stay good when
    // other events are added.
    audioClipPlayers_[audioEventId].Init(variant, source);
}

void AudioManager::CleanPlayers() {
    audioClipPlayers_.clear();
    for (const Engine::Transform* child : GetTransform().Children()) child->Owner().Destroy();
}

}  // namespace Pelmar::Audio
