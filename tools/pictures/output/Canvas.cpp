/*
 * Draws turned and scaled sprites onto a canvas of float pixels and encodes the result as PNG or
 * JPEG. Colours are multiplied by their alpha when a sprite is built and stay so through halving,
 * sampling and blending; only the PNG path divides it out again. Draw() picks one of the sprite's
 * halved copies near the drawn width, so that one bilinear sample per pixel is enough. Positions
 * count from the canvas centre with y upwards, while pixels are stored in rows from the top.
 */
#include "pictures/output/Canvas.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace Pelmar::Tools::Pictures {
namespace {

Bitmap Halved(const Bitmap& bitmap) {
    // Rounds up, so a width of 5 becomes 3; the clamps below then use the last column or row
    // twice.
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, bitmap.width - 1);
            const int below = std::min(2 * y + 1, bitmap.height - 1);
            half.Set(x, y,
                     (bitmap.At(2 * x, 2 * y) + bitmap.At(right, 2 * y) + bitmap.At(2 * x, below) +
                      bitmap.At(right, below)) /
                         4.0F);
        }
    }
    return half;
}

/// Bilinear, and clear beyond the edges. `at` is in pixels from the centre of the top left one.
glm::vec4 Sample(const Bitmap& bitmap, Vec at) {
    if (at.x <= -1 || at.y <= -1 || at.x >= bitmap.width || at.y >= bitmap.height) return glm::vec4(0);
    // Adding 1 before the cut to integers and taking it off after rounds down for values above -1:
    // -0.3 becomes -1, where a plain cast would give 0. The early return rules out lower values.
    const glm::ivec2 corner = glm::ivec2(at + 1.0F) - 1;
    const Vec share = at - Vec(corner);
    const auto pixel = [&](int right, int down) {
        const int x = corner.x + right;
        const int y = corner.y + down;
        const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
        // Neighbours outside count as clear, which fades the sprite's edge over one pixel.
        return inside ? glm::vec4(bitmap.pixels[y * bitmap.width + x]) : glm::vec4(0);
    };
    return glm::mix(glm::mix(pixel(0, 0), pixel(1, 0), share.x), glm::mix(pixel(0, 1), pixel(1, 1), share.x), share.y) *
           (1 / 255.0F);
}

}  // namespace

Sprite::Sprite(const Bitmap& bitmap) : levels_{bitmap} {
    constexpr int kSmallestLevel = 4;
    // Must come before the halving, or the colour of clear pixels would bleed into the averages. A
    // channel of 200 at alpha 128 becomes 100.
    for (glm::u8vec4& pixel : levels_.front().pixels) {
        pixel = glm::u8vec4(glm::ivec3(pixel) * static_cast<int>(pixel.a) / 255, pixel.a);
    }
    while (levels_.back().width > kSmallestLevel) levels_.push_back(Halved(levels_.back()));
}

const Bitmap& Sprite::Level(float width) const {
    // Goes down while the next copy has at least 0.85 of the wanted width: of 64, 32 and 16, a
    // width of 36 takes 32, since 30.6 is the bar.
    std::size_t level = 0;
    while (level + 1 < levels_.size() && levels_[level + 1].width >= width * 0.85F) ++level;
    return levels_[level];
}

// The background's colour must already be multiplied by its alpha, as Draw() blends onto it in
// that form.
Canvas::Canvas(int width, int height, glm::vec4 background)
    : width_(width), height_(height), pixels_(width * height, background) {}

void Canvas::Draw(const Sprite& sprite, Vec centre, Vec up, Vec size, float opacity) {
    const Bitmap& bitmap = sprite.Level(size.x);
    const Vec texels(bitmap.width, bitmap.height);
    const Vec right = -Left(up);
    // Half the box round the turned sprite, plus a pixel for its soft edge.
    const Vec reach = (glm::abs(right) * size.x + glm::abs(up) * size.y) / 2.0F + 1.0F;
    const Vec middle = Size() / 2.0F + Vec(centre.x, -centre.y);
    const glm::ivec2 first = glm::max(glm::ivec2(middle - reach), 0);
    // For a sprite wholly off the canvas `last` falls below `first`, and the loops do nothing.
    const glm::ivec2 last = glm::min(glm::ivec2(middle + reach), glm::ivec2(width_, height_) - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec offset(x + 0.5F - middle.x, middle.y - y - 0.5F);
            const Vec local(glm::dot(offset, right), -glm::dot(offset, up));
            // The final -0.5 moves from texture edges to pixel centres, as Sample() expects: the
            // middle of a 64 pixel sprite falls at 31.5. Opacity scales colour and alpha together,
            // so the product stays premultiplied.
            const glm::vec4 color = Sample(bitmap, (local / size + 0.5F) * texels - 0.5F) * opacity;
            glm::vec4& pixel = pixels_[y * width_ + x];
            pixel = color + pixel * (1 - color.a);
        }
    }
}

std::string Canvas::EncodePng() const {
    Bitmap bitmap(width_, height_);
    for (int i = 0; i < width_ * height_; ++i) {
        const glm::vec4 pixel = pixels_[i];
        // Clear pixels are skipped, since dividing by their alpha would fail.
        if (pixel.a > 0) bitmap.Set(i % width_, i / width_, {glm::vec3(pixel) / pixel.a, pixel.a});
    }
    return bitmap.EncodePng();
}

std::string Canvas::EncodeJpeg(int quality) const {
    // The library's own error handler reports and ends the program, which suits a generator.
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one itself and leaves it to the caller to free.
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = width_;
    encoder.image_height = height_;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; quality comes after, or
    // the defaults would overwrite it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    encoder.optimize_coding = TRUE;

    jpeg_start_compress(&encoder, TRUE);
    std::vector<glm::u8vec3> row(width_);
    for (int y = 0; y < height_; ++y) {
        // Alpha is dropped, so pixels that are not opaque look as if laid on black. The minimum
        // keeps bright values from overflowing a byte, and 0.5 rounds to the nearest.
        for (int x = 0; x < width_; ++x) row[x] = glm::min(glm::vec3(pixels_[y * width_ + x]), 1.0F) * 255.0F + 0.5F;
        JSAMPROW samples = &row[0][0];
        jpeg_write_scanlines(&encoder, &samples, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Takes ownership before the copy, so the buffer is freed even if building the string throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, std::free);
    return {bytes, bytes + size};
}

}  // namespace Pelmar::Tools::Pictures
