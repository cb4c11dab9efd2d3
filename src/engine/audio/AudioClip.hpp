#pragma once

#include <memory>
#include <string_view>

#include "engine/data/Bytes.hpp"

namespace Pelmar::Engine {

/// A recorded sound: 16-bit little-endian samples in one or two interleaved channels.
struct AudioClip {
    /// Reads a 16-bit WAV file, whose memory the clip takes over: copying the music would slow the start. Logs an error
    /// and gives null when the file is anything else, or damaged.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Decode(std::string_view name, Bytes wav);

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(FrameBytes() * sampleRate); }
    int FrameBytes() const { return channels * 2; }

    Bytes samples;
    int channels = 1;
    int sampleRate = 44100;
};

}  // namespace Pelmar::Engine
