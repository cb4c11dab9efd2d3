/*
 * Checks a finished sound and throws at the first rule it breaks, naming the event. Each clip is
 * tested for its level and length, then each channel for finite samples and for clean ends or, in
 * a loop, a smooth join.
 */
#include "sounds/Checks.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Pelmar::Tools {
namespace {

constexpr float kHighestPeak = -6;  // decibels; the rest is headroom for sounds that play together
constexpr float kLowestPeak = -30;
constexpr float kSilence = -66;
constexpr double kShortestMusic = 60;  // seconds

bool EndsAreSilent(const Voice& channel) {
    // Reads the first and last sample, so the channel must not be empty.
    return std::max(std::abs(channel.front()), std::abs(channel.back())) < DecibelsToGain(kSilence);
}

// A cut shows as a kink in the waveform that is far sharper than any in the few milliseconds around it.
bool HasSeam(const Voice& channel) {
    constexpr std::ptrdiff_t kNeighbourhood = 200;  // samples
    constexpr float kTolerance = 1.5f;
    // Wraps round the join, so at(-1) is the last sample. The lowest index asked for is -201, so
    // the channel needs at least 201 samples.
    const auto at = [&](std::ptrdiff_t i) { return channel[(i + std::ssize(channel)) % std::ssize(channel)]; };
    float across = 0;
    float around = 0;
    for (std::ptrdiff_t i = -kNeighbourhood; i < kNeighbourhood; ++i) {
        // Only the bends centred on -1 and 0 use samples from both sides of the join.
        float& sharpest = i == -1 || i == 0 ? across : around;
        // The second difference is 0 on a straight line such as 1, 2, 3, and 1 on the kink 0, 0,
        // 1.
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    }
    return across > kTolerance * around;
}

}  // namespace

void CheckSound(const SoundEvent& event) {
    const auto require = [&](bool holds, const char* fault) {
        if (!holds) throw std::runtime_error("The sound " + event.id + " " + fault);
    };
    require(!event.clips.empty() && event.maxSimultaneous > 0, "would never play");
    for (const Track& clip : event.clips) {
        require(clip.Peak() > DecibelsToGain(kLowestPeak), "is inaudible");
        require(clip.Peak() < DecibelsToGain(kHighestPeak), "could clip");
        require(event.kind != SoundKind::Music || clip.Size() >= SampleCount(kShortestMusic), "is too short");
        for (const Voice* channel : {&clip.left, &clip.right}) {
            // Has to precede the seam check, where a NaN would lose each comparison and pass
            // unnoticed.
            require(std::ranges::all_of(*channel, [](float sample) { return std::isfinite(sample); }), "is unstable");
            if (event.Loops()) {
                require(!HasSeam(*channel), "has a seam where it repeats");
            } else {
                require(EndsAreSilent(*channel), "starts or ends with a click");
            }
        }
    }
}

}  // namespace Pelmar::Tools
