#pragma once

#include <vector>

#include "sounds/SoundEvent.hpp"

namespace Pelmar::Tools {

/// The one-shot sounds. Their notes belong to C major, like the music, so that any of them may land on any bar.
[[nodiscard]] std::vector<SoundEvent> MakeEffects();

}  // namespace Pelmar::Tools
