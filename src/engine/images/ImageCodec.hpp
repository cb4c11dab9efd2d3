#pragma once

#include <optional>

#include "engine/data/Bytes.hpp"
#include "engine/images/Bitmap.hpp"

/// PNG and JPEG files. Every function may be called from any thread.
namespace Pelmar::Engine::ImageCodec {

/// Larger pictures are refused, so a hostile header cannot claim gigabytes.
inline constexpr int kMaxSide = 8192;

/// How the fourth channel of a PNG file relates to the bitmap's.
enum class Alpha {
    Premultiplied,  ///< A picture: straight in the file, premultiplied in the bitmap.
    Untouched,      ///< Four channels of data, the same in both.
};

/// The RGBA pixels of a PNG or JPEG file; none when it is damaged, too large or neither.
[[nodiscard]] std::optional<Bitmap> Decode(ByteView bytes, Alpha alpha = Alpha::Premultiplied);

/// The size that a PNG file's header gives, without decoding it.
[[nodiscard]] std::optional<PixelSize> MeasurePng(ByteView bytes);

/// Both give no bytes for an empty bitmap.
[[nodiscard]] Bytes EncodePng(const Bitmap& bitmap, Alpha alpha = Alpha::Premultiplied);
[[nodiscard]] Bytes EncodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace Pelmar::Engine::ImageCodec
