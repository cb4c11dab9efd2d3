/*
 * Synthesizes single notes and noises as mono sample buffers. The struck and plucked voices pass a
 * table of partials to Strike, which adds a decaying sine for each and then fades both ends. Pad
 * adds sines that do not decay, while Drop and Breath compute their samples one by one. Nothing is
 * normalized, so the levels in the tables carry through to the result. No state outlives a call.
 */
#include "sounds/Instruments.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>

namespace Pelmar::Tools::Instruments {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRingDecay = 6.9;          // nepers in 60 dB, the fall that counts as dying away
constexpr double kHighestPartial = 10'000;  // hertz; more adds only harshness, and music is stored at half rate
constexpr double kDampingSeconds = 0.01;

struct Partial {
    double ratio;  // to the note's frequency
    double level;
    double ring = 1;  // share of the note's ring
};

// A two-pole resonator: far cheaper than a sine and an exponential for each sample.
void AddSine(Voice& voice, double frequency, double level, double decayPerSecond) {
    // For a note of 2349 Hz, Glass keeps its partial at 4.25 times that, 9983 Hz, but loses the
    // one at 6.63.
    if (frequency > kHighestPartial) return;
    constexpr double kSilent = 2 * kRingDecay;
    // A decaying sine stops after twice its 60 dB time, at -120 dB. A decay of 0 would make that
    // time infinite, so such a sine fills the voice.
    const std::size_t count =
        decayPerSecond > 0 ? std::min(voice.size(), SampleCount(kSilent / decayPerSecond)) : voice.size();
    const double step = kTurn * frequency / kSampleRate;
    const double radius = std::exp(-decayPerSecond / kSampleRate);
    const double feedback = 2 * radius * std::cos(step);
    // The sample before the first, level * sin(-step) / radius, so that the recurrence starts from
    // zero and yields level * radius^i * sin(i * step).
    double previous = -level * std::sin(step) / radius;
    double current = 0;
    for (std::size_t i = 0; i < count; ++i) {
        voice[i] += static_cast<float>(current);
        const double next = feedback * current - radius * radius * previous;
        previous = current;
        current = next;
    }
}

float Swell(std::size_t index, std::size_t count) {
    const float x = static_cast<float>(index) / static_cast<float>(count);
    return x * x * (3 - 2 * x);
}

// Both fades are cut to the voice's length, and where they overlap both gains apply. The release
// counts back from the last sample, which becomes exactly 0.
void FadeEnds(Voice& voice, double attackSeconds, double releaseSeconds) {
    const std::size_t attack = std::min(voice.size(), SampleCount(attackSeconds));
    const std::size_t release = std::min(voice.size(), SampleCount(releaseSeconds));
    for (std::size_t i = 0; i < attack; ++i) voice[i] *= Swell(i, attack);
    for (std::size_t i = 0; i < release; ++i) voice[voice.size() - 1 - i] *= Swell(i, release);
}

Voice Strike(double frequency, double ring, double attackSeconds, std::initializer_list<Partial> partials) {
    Voice voice(SampleCount(ring));
    for (const Partial& partial : partials) {
        // A partial with ring share 1 has fallen by 60 dB at the voice's end; one with 0.14 gets
        // there after 14% of it and stops at 28%.
        AddSine(voice, frequency * partial.ratio, partial.level, kRingDecay / (ring * partial.ring));
    }
    FadeEnds(voice, attackSeconds, kDampingSeconds);
    return voice;
}

}  // namespace

Voice Glass(double frequency, double ring) {
    return Strike(frequency, ring, 0.0015,
                  {{1, 0.75}, {1.0025, 0.25, 0.9}, {2.32, 0.2, 0.3}, {4.25, 0.08, 0.14}, {6.63, 0.03, 0.07}});
}

Voice Celesta(double frequency, double ring) {
    return Strike(frequency, ring, 0.004,
                  {{1, 0.8}, {1.0015, 0.2}, {2, 0.16, 0.5}, {3, 0.04, 0.3}, {4, 0.09, 0.14}, {6.27, 0.015, 0.04}});
}

Voice Harp(double frequency, double ring) {
    return Strike(frequency, ring, 0.007,
                  {{1, 1}, {2.001, 0.4, 0.65}, {3.003, 0.17, 0.42}, {4.007, 0.07, 0.3}, {5.013, 0.03, 0.2}});
}

Voice Wood(double frequency, double ring) {
    return Strike(frequency, ring, 0.0015, {{1, 1}, {3.93, 0.22, 0.3}, {9.2, 0.04, 0.12}});
}

Voice Pad(double frequency, double seconds) {
    constexpr double kSwellSeconds = 1.1;
    constexpr Partial kPartials[] = {{1, 0.7}, {1.003, 0.3}, {1.997, 0.17}, {2.003, 0.1}, {3.002, 0.06}};
    // Pads started `seconds` apart overlap by one swell, and the two fades add up to 1 there, so a
    // row of them holds a steady level.
    Voice voice(SampleCount(seconds + kSwellSeconds));
    for (const Partial& partial : kPartials) AddSine(voice, frequency * partial.ratio, partial.level, 0);
    FadeEnds(voice, kSwellSeconds, kSwellSeconds);
    return voice;
}

Voice Drop(double from, double to, double ring) {
    constexpr double kSlidesPerRing = 9;
    Voice voice(SampleCount(ring));
    double phase = 0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(voice.size());
        // Summing the phase keeps the wave continuous while the pitch moves. After a ninth of the
        // ring 37% of the slide is left: from 400 to 800 Hz, that is 653 Hz.
        phase += kTurn * std::lerp(to, from, std::exp(-kSlidesPerRing * progress)) / kSampleRate;
        voice[i] = static_cast<float>(std::sin(phase) * std::exp(-kRingDecay * progress));
    }
    FadeEnds(voice, 0.004, kDampingSeconds);
    return voice;
}

Voice Breath(double from, double to, double seconds, double crest) {
    constexpr double kBandwidth = 0.45;
    // The generator's raw output is fixed by the standard; its distributions are not.
    std::minstd_rand noise;
    Voice voice(SampleCount(seconds));
    double low = 0;
    double band = 0;
    double smoothed = 0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(voice.size());
        // The pitch moves by equal ratios, so halfway from 2000 to 6000 Hz it is 3464 Hz. Both
        // ends must be above zero.
        const double tuning = 2 * std::sin(kTurn / 2 * from * std::pow(to / from, progress) / kSampleRate);
        const double white = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
        low += tuning * band;
        band += tuning * (white - low - kBandwidth * band);
        smoothed += tuning * (band - smoothed);
        voice[i] = static_cast<float>(smoothed);
    }
    FadeEnds(voice, seconds * crest, seconds * (1 - crest));
    return voice;
}

}  // namespace Pelmar::Tools::Instruments
