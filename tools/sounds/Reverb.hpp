#pragma once

#include "sounds/Track.hpp"

namespace Pelmar::Tools {

struct Room {
    double ring;  // seconds for the echoes to fall by 60 dB
    float wet;    // their level beside the dry sound
};

/// Plays the track in a room, lengthening it by the room's ring.
void AddReverb(Track& track, Room room);

}  // namespace Pelmar::Tools
