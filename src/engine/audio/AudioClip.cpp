/*
 * Turns the bytes of a WAV file into a clip that holds nothing but samples. Decode finds the "fmt
 * " and "data" chunks with FindWavChunk, checks the first with ReadWavFormat, and then cuts the
 * file's own buffer down to the second. The chunks are views into that buffer, so it must stay
 * unchanged until they have been used.
 */
#include "engine/audio/AudioClip.hpp"

#include <utility>

#include "engine/runtime/Log.hpp"

namespace Pelmar::Engine {
namespace {

std::uint32_t LittleEndian(ByteView bytes) {
    std::uint32_t value = 0;
    // Going from the last byte to the first puts the first one lowest: 0x44, 0xAC becomes 0xAC44,
    // which is 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
    return value;
}

/// The chunk's content; empty when it is missing or cut short.
ByteView FindWavChunk(ByteView wav, std::string_view id) {
    constexpr std::size_t kFileHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    if (wav.size() < kFileHeader || AsText(wav.first(4)) != "RIFF" || AsText(wav.subspan(8, 4)) != "WAVE") return {};

    for (std::size_t start = kFileHeader; start + kChunkHeader <= wav.size();) {
        const std::size_t size = LittleEndian(wav.subspan(start + 4, 4));
        const ByteView rest = wav.subspan(start + kChunkHeader);
        // A size that runs past the end of the file also leaves no way to find the next chunk, so
        // the search stops.
        if (size > rest.size()) break;
        if (AsText(wav.subspan(start, 4)) == id) return rest.first(size);
        // Chunks start at even offsets, and the padding byte is not part of the size: a chunk of 5
        // bytes takes 8 + 5 + 1 = 14.
        start += kChunkHeader + size + size % 2;
    }
    return {};
}

bool ReadWavFormat(ByteView format, AudioClip& clip) {
    constexpr std::size_t kFormatSize = 16;
    constexpr std::uint32_t kPcm = 1;
    constexpr int kHighestRate = 192'000;
    if (format.size() < kFormatSize) return false;

    const std::uint32_t encoding = LittleEndian(format.first(2));
    const std::uint32_t bitsPerSample = LittleEndian(format.subspan(14, 2));
    clip.channels = static_cast<int>(LittleEndian(format.subspan(2, 2)));
    // A rate too large for int turns negative here and fails the check below.
    clip.sampleRate = static_cast<int>(LittleEndian(format.subspan(4, 4)));
    return encoding == kPcm && bitsPerSample == 16 && (clip.channels == 1 || clip.channels == 2) &&
           clip.sampleRate > 0 && clip.sampleRate <= kHighestRate;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view name, Bytes wav) {
    auto clip = std::make_shared<AudioClip>();
    const ByteView data = FindWavChunk(wav, "data");
    // The format has to be checked first: it ensures one or two channels, so that FrameBytes is 2
    // or 4 and the remainder never divides by zero.
    if (!ReadWavFormat(FindWavChunk(wav, "fmt "), *clip) || data.empty() || data.size() % clip->FrameBytes() != 0) {
        Log::Error("The sound '{}' is damaged, or is not a 16-bit mono or stereo WAV file", name);
        return nullptr;
    }

    // The erase moves the samples to the front within the same memory. After it the view's pointer
    // no longer marks their start, and only its size is still used; the resize then drops any
    // chunks that followed.
    wav.erase(wav.begin(), wav.begin() + (data.data() - wav.data()));
    wav.resize(data.size());
    clip->samples = std::move(wav);
    return clip;
}

}  // namespace Pelmar::Engine
