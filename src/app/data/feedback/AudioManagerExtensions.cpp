/*
 * Plays and stops the game's sounds by event, turning each event into the string id that the audio
 * manager takes. `Play` and `Stop` look the id up through `Name` and pass their other arguments on
 * unchanged. No state is kept here.
 */
#include "app/data/feedback/AudioManagerExtensions.hpp"

#include <array>

#include "core/audio/AudioManager.hpp"

namespace Pelmar::Vorlin::AudioManagerExtensions {

std::string_view Name(AudioEventID id) {
    // Found by position, so the order must be that of `AudioEventID`: TickOff has the value 11 and
    // takes the twelfth name. The views returned stay valid for the whole run.
    static constexpr std::array kNames{"TickOn",
                                       "MagicFill",
                                       "ClickVorlin",
                                       "Video",
                                       "ClickGem",
                                       "Timelaps",
                                       "DiscoverPrice",
                                       "Next",
                                       "GemCardEmpty",
                                       "GemCard",
                                       "CollectGemCard",
                                       "TickOff",
                                       "GameLoop",
                                       "MyGalleryUnCompleted",
                                       "MyGalleryCreation",
                                       "MyGalleryCompleted",
                                       "Overlay",
                                       "Photo",
                                       "GemdexGaugeCollect",
                                       "Oblong"};
    // Compares only the sizes, so swapped names still compile. Oblong has to remain the last
    // event, or the new last one be named here.
    static_assert(kNames.size() == static_cast<std::size_t>(AudioEventID::Oblong) + 1);
    return kNames[static_cast<std::size_t>(id)];
}

void Play(AudioEventID id, float fadeDuration, float volume) {
    Audio::AudioManager::Play(Name(id), fadeDuration, volume);
}

void Stop(AudioEventID id, float fadeDuration) {
    Audio::AudioManager::Stop(Name(id), fadeDuration);
}

}  // namespace Pelmar::Vorlin::AudioManagerExtensions
