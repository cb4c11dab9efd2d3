/*
 * Makes a known sound to play and measures how loud the output became.
 */
#include "support/Hearing.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.hpp"
#include "engine/math/Vector.hpp"

namespace Pelmar::Testing {

std::shared_ptr<const Engine::AudioClip> MakeTone(float seconds, float level) {
    constexpr int kPeriod = 100;  // samples
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->channels = 2;
    for (int index = 0; index < RoundToInt(seconds * clip->sampleRate); ++index) {
        const float sample = level * std::sin(2 * kPi * (index % kPeriod) / kPeriod);
        const int value = RoundToInt(sample * INT16_MAX);
        // 16-bit samples, low byte first, the same for left and right. At level 0.25 the peak is
        // 8192, stored as 0, 32, 0, 32.
        for (const int byte : {value, value >> 8, value, value >> 8}) {
            clip->samples.push_back(static_cast<std::uint8_t>(byte));
        }
    }
    return clip;
}

float TakePeakHeard() {
    float peak = 0;
    // Troughs count as much as crests; silence gives 0.
    for (const float sample : Engine::AudioOutput::Current().TakeHeard()) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace Pelmar::Testing
