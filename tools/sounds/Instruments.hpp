#pragma once

#include "sounds/Track.hpp"

/// The voices that every sound is made of. Frequencies are in hertz; `ring` is the seconds a note takes to die away.
namespace Pelmar::Tools::Instruments {

/// A tapped crystal: a pure, slowly beating tone under a brief inharmonic glint.
[[nodiscard]] Voice Glass(double frequency, double ring);

/// A soft mallet on a metal bar. Carries the melodies.
[[nodiscard]] Voice Celesta(double frequency, double ring);

/// A mellow plucked string, for accompaniment and bass.
[[nodiscard]] Voice Harp(double frequency, double ring);

/// A small wooden block: round and short.
[[nodiscard]] Voice Wood(double frequency, double ring);

/// A warm held tone that swells in, lasts `seconds`, then ebbs away.
[[nodiscard]] Voice Pad(double frequency, double seconds);

/// A water drop: a short tone that slides from one frequency to another.
[[nodiscard]] Voice Drop(double from, double to, double ring);

/// A breath of noise whose colour slides from one frequency to another, loudest at the fraction `crest` of its length.
[[nodiscard]] Voice Breath(double from, double to, double seconds, double crest);

}  // namespace Pelmar::Tools::Instruments
