/*
 * Encodes the pixels as a PNG in memory through libpng's simplified interface, and throws with
 * libpng's own message when that fails.
 */
#include "gems/art/Bitmap.hpp"

#include <png.h>

#include <stdexcept>

namespace Pelmar::Tools {

std::string Bitmap::EncodePng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write then lowers size to the bytes it used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace Pelmar::Tools
