/*
 * Builds, edits and shrinks pixel buffers whose rows are packed bottom to top. Set and At ignore
 * or clear coordinates outside, Paste clips a rectangle against the target, and Crop is a Paste
 * into a fresh bitmap. Filled stores premultiplied colour, which lets Halved average the channels
 * directly without weighting them by alpha.
 */
#include "engine/images/Bitmap.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Pelmar::Engine {

// Negative sides become zero, which gives an empty bitmap. RowBytes() reads size_ and format_, so
// both must stay declared before bytes_.
Bitmap::Bitmap(int width, int height, PixelFormat format)
    : size_{std::max(width, 0), std::max(height, 0)}, format_(format), bytes_(RowBytes() * size_.height) {}

Bitmap Bitmap::Filled(int width, int height, Color color) {
    Bitmap bitmap(width, height);
    // WithAlpha puts the original alpha back, so only red, green and blue end up scaled by it.
    const Color32 pixel = (color * color.a).WithAlpha(color.a);
    for (std::size_t at = 0; at < bitmap.bytes_.size(); at += sizeof pixel) {
        std::memcpy(&bitmap.bytes_[at], &pixel, sizeof pixel);
    }
    return bitmap;
}

bool Bitmap::IsOpaque() const {
    // A gray bitmap has no alpha byte to inspect and is reported as not opaque, as is an empty
    // one.
    if (format_ != PixelFormat::Rgba) return false;
    for (std::size_t alpha = 3; alpha < bytes_.size(); alpha += 4) {
        if (bytes_[alpha] != 255) return false;
    }
    return !Empty();
}

Color32 Bitmap::At(int x, int y) const {
    if (!Holds(x, y)) return {0, 0, 0, 0};
    const std::uint8_t* pixel = &Row(y)[x * BytesPerPixel(format_)];
    if (format_ == PixelFormat::Gray) return {pixel[0], pixel[0], pixel[0]};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::Set(int x, int y, Color32 pixel) {
    if (Holds(x, y)) std::memcpy(&Row(y)[x * BytesPerPixel(format_)], &pixel, format_ == PixelFormat::Gray ? 1 : 4);
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    if (source.format_ != format_) throw std::invalid_argument("A bitmap was pasted into one of another format");
    // Clips in target columns: pasting a source 5 wide at x = -2 gives left 0 and right 3, and
    // reading starts at source column 2.
    const int left = std::max(x, 0);
    const int right = std::min(x + source.Width(), Width());
    if (left >= right) return;
    const int depth = BytesPerPixel(format_);
    for (int row = std::max(y, 0); row < std::min(y + source.Height(), Height()); ++row) {
        std::copy_n(&source.Row(row - y)[(left - x) * depth], (right - left) * depth, &Row(row)[left * depth]);
    }
}

Bitmap Bitmap::Crop(int x, int y, int width, int height) const {
    Bitmap cropped(width, height, format_);
    // The negated origin moves source pixel (x, y) to (0, 0) of the result.
    cropped.Paste(*this, -x, -y);
    return cropped;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(Width() / 2, 1), std::max(Height() / 2, 1), format_);
    // The first and the last pixel under each new one; across an odd side they are not always neighbours.
    const auto ends = [](int index, int side, int halfSide) {
        // A side of 5 halved to 2 gives the ranges 0 to 2 and 2 to 4, so the middle pixel counts
        // in both.
        return std::pair(index * side / halfSide, ((index + 1) * side - 1) / halfSide);
    };
    const int channels = BytesPerPixel(format_);
    // Byte offsets for each channel, worked out once, let one inner loop serve both formats and
    // all rows.
    std::vector<std::pair<int, int>> columns;
    for (int x = 0; x < half.Width(); ++x) {
        const auto [left, right] = ends(x, Width(), half.Width());
        for (int channel = 0; channel < channels; ++channel) {
            columns.emplace_back(left * channels + channel, right * channels + channel);
        }
    }
    for (int y = 0; y < half.Height(); ++y) {
        const auto [bottom, top] = ends(y, Height(), half.Height());
        const std::uint8_t* below = Row(bottom).data();
        const std::uint8_t* above = Row(top).data();
        std::uint8_t* target = half.Row(y).data();
        for (const auto& [left, right] : columns) {
            *target++ = static_cast<std::uint8_t>((below[left] + below[right] + above[left] + above[right] + 2) / 4);
        }
    }
    return half;
}

}  // namespace Pelmar::Engine
