#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"

namespace Pelmar::Testing {

/// A stereo sine wave that peaks at `level`.
std::shared_ptr<const Engine::AudioClip> MakeTone(float seconds, float level = 0.25f);

/// The highest sample that the loopback device has mixed since the last call.
float TakePeakHeard();

}  // namespace Pelmar::Testing
