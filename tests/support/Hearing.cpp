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
        clip->samples.insert(clip->samples.end(), 2, static_cast<std::int16_t>(sample * INT16_MAX));
    }
    return clip;
}

float TakePeakHeard() {
    float peak = 0;
    for (const float sample : Engine::AudioOutput::Current().TakeHeard()) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace Pelmar::Testing
