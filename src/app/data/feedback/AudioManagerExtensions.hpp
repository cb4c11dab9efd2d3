#pragma once

#include <string_view>

namespace Pelmar::Vorlin {

/// The events of the game's sound database.
enum class AudioEventID {
    TickOn,
    MagicFill,
    ClickVorlin,
    Video,
    ClickGem,
    Timelaps,
    DiscoverPrice,
    Next,
    GemCardEmpty,
    GemCard,
    CollectGemCard,
    TickOff,
    GameLoop,
    MyGalleryUnCompleted,
    MyGalleryCreation,
    MyGalleryCompleted,
    Overlay,
    Photo,
    GemdexGaugeCollect,
    Oblong,
};

namespace AudioManagerExtensions {

/// The event's id in the database.
std::string_view Name(AudioEventID id);
void Play(AudioEventID id, float fadeDuration = 0, float volume = 1);
void Stop(AudioEventID id, float fadeDuration = 0);

}  // namespace AudioManagerExtensions
}  // namespace Pelmar::Vorlin
