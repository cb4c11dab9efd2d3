#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gems/art/Bitmap.hpp"
#include "gems/catalogue/Cut.hpp"

namespace Pelmar::Tools {

inline constexpr int kFrameCount = 16;

/// One turn of the light over a colourless cut. Each frame covers the cut's sprite; red is the tone, green the white
/// glare, blue the rainbow flash (cool below a half, warm above) and alpha the coverage. Tint::Shade() colours them.
using CutFrames = std::array<Bitmap, kFrameCount>;

/// The name of a cut's frames in the "gems" bundle.
std::string FramesEntryName(Cut cut);

/// The width, the height and the frame count as 16-bit little-endian numbers, then each frame's pixels, bottom row
/// first. They are not compressed, because the game reads them while a picture opens.
std::string EncodeFrames(const CutFrames& frames);
CutFrames DecodeFrames(std::string_view bytes);

}  // namespace Pelmar::Tools
