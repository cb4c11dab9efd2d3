/*
 * Mixes mono voices into a stereo track and finishes the result. Add places the voices, after
 * which a one-shot can be trimmed or a loop folded; both change the samples that SetLoudness
 * measures.
 */
#include "sounds/Track.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pelmar::Tools {

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Track::Peak() const {
    float peak = 0;
    for (std::size_t i = 0; i < Size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

void Track::Resize(std::size_t size) {
    left.resize(size);
    right.resize(size);
}

void Track::Add(const Voice& voice, double startSeconds, float gain, float pan) {
    const std::size_t start = SampleCount(startSeconds);
    Resize(std::max(Size(), start + voice.size()));

    // Constant power: the squares of the two gains add up to gain squared at any pan. In the
    // centre each side gets 0.707 of it.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    const float leftGain = gain * std::cos(angle);
    const float rightGain = gain * std::sin(angle);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        left[start + i] += voice[i] * leftGain;
        right[start + i] += voice[i] * rightGain;
    }
}

void Track::SetLoudness(float decibels) {
    const std::size_t window = SampleCount(0.1);
    const auto power = [this](std::size_t i) { return (left[i] * left[i] + right[i] * right[i]) / 2.0; };
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < Size(); ++i) {
        // A running sum over the last 4410 samples: the newest enters and the one that falls out
        // of the window leaves.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, energy);
    }

    const auto gain = static_cast<float>(DecibelsToGain(decibels) / std::sqrt(loudest / window));
    for (float& sample : left) sample *= gain;
    for (float& sample : right) sample *= gain;
}

void Track::TrimTail() {
    constexpr float kInaudibleBelowPeak = -50;  // decibels
    // The floor follows the track's own peak, at 0.3% of it, so the cut does not depend on the
    // gain.
    const float floor = Peak() * DecibelsToGain(kInaudibleBelowPeak);
    std::size_t end = Size();
    while (end > 0 && std::abs(left[end - 1]) < floor && std::abs(right[end - 1]) < floor) --end;
    Resize(end);

    // The last fifth of what remains fades linearly, down to 0 at the last sample.
    const std::size_t fade = end / 5;
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        left[end - 1 - i] *= gain;
        right[end - 1 - i] *= gain;
    }
}

void Track::FoldIntoLoop(double seconds) {
    const std::size_t length = SampleCount(seconds);
    for (std::size_t i = length; i < Size(); ++i) {
        // The modulo lets a tail longer than the loop wrap more than once. A track shorter than
        // the loop is padded with silence by the Resize below.
        left[i % length] += left[i];
        right[i % length] += right[i];
    }
    Resize(length);
}

}  // namespace Pelmar::Tools
