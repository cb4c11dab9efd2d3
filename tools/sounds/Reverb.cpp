/*
 * Adds a stereo reverberation to a track in place. Each sample is mixed to mono, smeared by four
 * diffusers in a row and fed into eight delay lines, whose damped outputs are mixed back into one
 * another and added to both sides.
 */
#include "sounds/Reverb.hpp"

#include <array>
#include <cmath>
#include <vector>

namespace Pelmar::Tools {
namespace {

// Lengths in samples, all prime so that no two echoes coincide.
constexpr std::array<std::size_t, 8> kEchoLengths = {1123, 1361, 1637, 1901, 2237, 2593, 2971, 3413};
constexpr std::array<std::size_t, 4> kDiffuserLengths = {149, 227, 379, 557};
constexpr float kDiffusion = 0.6f;
constexpr float kTrebleKept = 0.62f;   // at each reflection
constexpr float kNoiseFloor = 1e-12f;  // keeps dying echoes out of the slow denormal range

// Read before Write: the sample at the cursor is then the one written `length` writes ago, and
// Write replaces it.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples_(length) {}

    [[nodiscard]] float Read() const { return samples_[cursor_]; }

    void Write(float sample) {
        samples_[cursor_] = sample;
        if (++cursor_ == samples_.size()) cursor_ = 0;
    }

private:
    std::vector<float> samples_;
    std::size_t cursor_ = 0;
};

// Each diffuser is an all-pass: it spreads a click over time without favouring any pitch. A click
// of 1 leaves the first as -0.6, then 0.64 after its delay.
float Diffuse(std::vector<DelayLine>& diffusers, float sample) {
    for (DelayLine& line : diffusers) {
        const float delayed = line.Read();
        const float fed = sample + kDiffusion * delayed;
        line.Write(fed);
        sample = delayed - kDiffusion * fed;
    }
    return sample;
}

}  // namespace

// A feedback delay network whose lines are mixed by a Householder reflection.
void AddReverb(Track& track, Room room) {
    constexpr std::size_t kLines = kEchoLengths.size();
    std::vector<DelayLine> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
    std::vector<DelayLine> lines(kEchoLengths.begin(), kEchoLengths.end());
    std::array<float, kLines> losses{};
    std::array<float, kLines> echoes{};
    for (std::size_t k = 0; k < kLines; ++k) {
        // Longer lines lose more on each pass so that all fade at the same rate: with a ring of
        // 2.8 s, 0.55 dB for 1123 samples and 1.66 dB for 3413.
        losses[k] = DecibelsToGain(static_cast<float>(-60.0 * kEchoLengths[k] / (room.ring * kSampleRate)));
    }

    track.Resize(track.Size() + SampleCount(room.ring));
    for (std::size_t i = 0; i < track.Size(); ++i) {
        const float input = Diffuse(diffusers, (track.left[i] + track.right[i]) / 4 + kNoiseFloor);
        float sum = 0;
        for (std::size_t k = 0; k < kLines; ++k) {
            echoes[k] += kTrebleKept * (lines[k].Read() * losses[k] - echoes[k]);
            sum += echoes[k];
        }
        // Runs after the loop above because it needs the full sum. The mixing keeps the energy: a
        // lone echo of 1 returns as 0.75 to its own line and -0.25 to the other seven.
        for (std::size_t k = 0; k < kLines; ++k) lines[k].Write(input + echoes[k] - sum * 2 / kLines);
        track.left[i] += room.wet * (echoes[0] - echoes[3] + echoes[5] - echoes[6]);
        track.right[i] += room.wet * (echoes[1] - echoes[2] + echoes[4] - echoes[7]);
    }
}

}  // namespace Pelmar::Tools
