#pragma once

#include <vector>

#include "sounds/SoundEvent.hpp"

namespace Pelmar::Tools {

/// The sounds that repeat until stopped: the music, and the shimmers of the magic fill and of the time-lapse.
[[nodiscard]] std::vector<SoundEvent> MakeLoops();

}  // namespace Pelmar::Tools
