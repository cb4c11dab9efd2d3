#pragma once

#include "sounds/SoundEvent.hpp"

namespace Pelmar::Tools {

/// Throws when the event would never play, would clip, would click at an end or at its loop's seam, or is music too
/// short to bear repeating.
void CheckSound(const SoundEvent& event);

}  // namespace Pelmar::Tools
