/*
 * Packs the frames of a cut into one string of bytes and unpacks them again. Both directions must
 * agree on the header of six bytes and on the row order, which is the reverse of the order in a
 * Bitmap.
 */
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
        // The low byte goes first, so 256 becomes 0, 1. A number above 65535 would not fit.
        bytes += {static_cast<char>(number & 0xFF), static_cast<char>(number >> 8)};
    }
    for (const Bitmap& frame : frames) {
        for (int y = frame.height - 1; y >= 0; --y) {
            bytes.append(reinterpret_cast<const char*>(&frame.pixels[y * frame.width]),
                         sizeof(glm::u8vec4) * frame.width);
        }
    }
    return bytes;
}

CutFrames DecodeFrames(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = 6;
    const auto number = [&](int at) {
        // Without the unsigned casts a byte of 128 or more would turn negative and spoil the sum.
        return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
    };
    const int width = number(0), height = number(2);
    const std::size_t rowSize = sizeof(glm::u8vec4) * width;
    // Must precede the copying, which trusts the size. Frames of 2 by 3 pixels need 6 + 16 * 3 * 8
    // = 390 bytes.
    if (bytes.size() != kHeaderSize + kFrameCount * height * rowSize)
        throw std::runtime_error("A cut's frames are damaged");

    CutFrames frames;
    const char* row = bytes.data() + kHeaderSize;
    for (Bitmap& frame : frames) {
        frame = Bitmap(width, height);
        for (int y = height - 1; y >= 0; --y, row += rowSize) std::memcpy(&frame.pixels[y * width], row, rowSize);
    }
    return frames;
}

}  // namespace Pelmar::Tools
