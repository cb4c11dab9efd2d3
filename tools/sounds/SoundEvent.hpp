#pragma once

#include <string>
#include <vector>

#include "sounds/Track.hpp"

namespace Pelmar::Tools {

enum class SoundKind { Effect, EffectLoop, Music };

/// One entry of the sound database, with its recordings.
struct SoundEvent {
    std::string id;
    std::vector<Track> clips;  // several take turns at random
    SoundKind kind = SoundKind::Effect;
    int maxSimultaneous = 4;
    double minTimeBetweenPlay = 0.05;  // seconds

    [[nodiscard]] bool Loops() const { return kind != SoundKind::Effect; }
};

}  // namespace Pelmar::Tools
