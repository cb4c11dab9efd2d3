#pragma once

#include <cstddef>
#include <vector>

namespace Pelmar::Tools {

inline constexpr int kSampleRate = 44100;

/// One note or noise, in mono.
using Voice = std::vector<float>;

[[nodiscard]] std::size_t SampleCount(double seconds);
[[nodiscard]] float DecibelsToGain(float decibels);

/// A stereo recording that grows as voices are mixed into it. Full scale is 1.
struct Track {
    std::vector<float> left;
    std::vector<float> right;

    [[nodiscard]] std::size_t Size() const { return left.size(); }
    [[nodiscard]] float Peak() const;
    void Resize(std::size_t size);

    /// `pan` runs from -1 (left) to 1 (right).
    void Add(const Voice& voice, double startSeconds, float gain = 1, float pan = 0);

    /// Scales the track so that its loudest tenth of a second has this RMS level.
    void SetLoudness(float decibels);

    /// Cuts the inaudible end of a one-shot, fading into the cut.
    void TrimTail();

    /// Folds whatever rings on past `seconds` back onto the start, so that the track repeats without a seam.
    void FoldIntoLoop(double seconds);
};

}  // namespace Pelmar::Tools
