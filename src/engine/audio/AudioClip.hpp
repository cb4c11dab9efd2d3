#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Pelmar::Engine {

/// A recorded sound, in one or two interleaved channels.
struct AudioClip {
    /// Reads a 16-bit WAV file. Logs an error and gives null when it is anything else, or damaged.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Decode(std::string_view name,
                                                                 std::span<const std::uint8_t> wav);

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }

    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 44100;
};

}  // namespace Pelmar::Engine
