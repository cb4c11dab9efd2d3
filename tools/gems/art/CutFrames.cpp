#include "gems/art/CutFrames.hpp"

#include <cstring>
#include <stdexcept>

namespace Pelmar::Tools {

std::string FramesEntryName(Cut cut) {
    return std::string(CutName(cut)) + ".frames";
}

std::string EncodeFrames(const CutFrames& frames) {
    std::string bytes;
    for (const int number : {frames[0].width, frames[0].height, kFrameCount}) {
        bytes += {static_cast<char>(number & 0xFF), static_cast<char>(number >> 8)};
    }
    for (const Bitmap& frame : frames) {
        bytes.append(reinterpret_cast<const char*>(frame.pixels.data()), frame.pixels.size() * sizeof(frame.pixels[0]));
    }
    return bytes;
}

CutFrames DecodeFrames(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = 6;
    const auto number = [&](int at) {
        return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
    };
    const int width = number(0), height = number(2);
    const std::size_t frameSize = sizeof(glm::u8vec4) * width * height;
    if (bytes.size() != kHeaderSize + kFrameCount * frameSize) throw std::runtime_error("A cut's frames are damaged");

    CutFrames frames;
    for (int i = 0; i < kFrameCount; ++i) {
        frames[i] = Bitmap(width, height);
        std::memcpy(frames[i].pixels.data(), bytes.data() + kHeaderSize + i * frameSize, frameSize);
    }
    return frames;
}

}  // namespace Pelmar::Tools
