#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color32.hpp"

namespace Pelmar::Engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const PixelSize&) const = default;
};

enum class PixelFormat : std::uint8_t {
    Rgba,  ///< Premultiplied.
    Gray,  ///< One channel, which a shader reads as red.
};

constexpr int BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba ? 4 : 1;
}

/// Pixels in memory, without padding. As everywhere in the engine, y points up: row 0 is the bottom row.
class Bitmap {
public:
    Bitmap() = default;
    /// Every byte is zero.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);
    /// `color` has straight alpha.
    static Bitmap Filled(int width, int height, Color color);

    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    PixelSize Size() const { return size_; }
    PixelFormat Format() const { return format_; }
    bool Empty() const { return bytes_.empty(); }
    bool IsOpaque() const;

    std::span<std::uint8_t> Bytes() { return bytes_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }
    std::span<std::uint8_t> Row(int y) { return Bytes().subspan(y * RowBytes(), RowBytes()); }
    std::span<const std::uint8_t> Row(int y) const { return Bytes().subspan(y * RowBytes(), RowBytes()); }

    /// The stored, premultiplied value; clear outside the bitmap.
    Color32 At(int x, int y) const;
    /// Does nothing outside the bitmap. A gray bitmap takes the red channel.
    void Set(int x, int y, Color32 pixel);

    /// Copies `source`, which must have this format, with its bottom-left corner at (x, y); what sticks out is cut.
    void Paste(const Bitmap& source, int x, int y);
    /// What lies outside this bitmap is zero in the result.
    Bitmap Crop(int x, int y, int width, int height) const;
    /// The next mipmap: half as wide and as high, rounded down, but never less than a pixel.
    Bitmap Halved() const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t RowBytes() const { return static_cast<std::size_t>(size_.width) * BytesPerPixel(format_); }
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < size_.width && y < size_.height; }

    PixelSize size_;
    PixelFormat format_ = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Pelmar::Engine
