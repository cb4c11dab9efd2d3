#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/audio/AudioClipPlayerData.hpp"
#include "engine/audio/AudioMixer.hpp"

namespace Pelmar::Engine {
class Bundle;
}

namespace Pelmar::Audio {

/// One sound event. The first variant is the one in use after start-up.
struct AudioClipPlayerDataList {
    std::string AudioEventID;
    std::vector<AudioClipPlayerData> PlayerDatas;
};

/// Pairs of an event id and the name of the variant that it shall use.
using AudioConfiguration = std::vector<std::pair<std::string, std::string>>;

/// Every sound event of the game, and the mixer that they play through.
struct AudioClipDatabase {
    static constexpr const char* kAssetName = "AudioClipDatabase";
    static constexpr const char* kMusicVolume = "musicVolume";
    static constexpr const char* kSfxVolume = "sfxVolume";

    /// Reads the JSON asset, whose members are named like the fields here and whose clips are the names of WAV assets
    /// of the same bundle. Null when it is missing or damaged.
    [[nodiscard]] static std::unique_ptr<AudioClipDatabase> Load(const Engine::Bundle& bundle);

    /// Every text resource that is a JSON object of texts, by its name.
    [[nodiscard]] static std::map<std::string, AudioConfiguration> GetConfigurations();

    std::vector<AudioClipPlayerDataList> AudioClipPlayerDataLists;
    Engine::AudioMixer audioMixer;
    std::shared_ptr<const Engine::AudioMixerGroup> musicMixerGroup = audioMixer.AddGroup(kMusicVolume);
    std::shared_ptr<const Engine::AudioMixerGroup> sfxMixerGroup = audioMixer.AddGroup(kSfxVolume);
};

/// Settings for sets of variants. The game does not use them.
struct AudioConfig {
    int DefaultAudioPreset = 0;
    std::string AudioPresetsFolder;
    Engine::AudioMixer audioMixer;
    std::shared_ptr<const Engine::AudioMixerGroup> musicMixerGroup;
    std::shared_ptr<const Engine::AudioMixerGroup> sfxMixerGroup;
};

}  // namespace Pelmar::Audio
