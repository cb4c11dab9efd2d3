#pragma once

#include <span>
#include <string>

#include "sounds/SoundEvent.hpp"

namespace Pelmar::Tools {

/// Writes the bundle: "AudioClipDatabase.json" and one WAV file a clip. Nothing is compressed, because the game reads
/// all of it while it starts. Throws on failure.
void WriteAudioBundle(const std::string& path, std::span<const SoundEvent> events);

}  // namespace Pelmar::Tools
