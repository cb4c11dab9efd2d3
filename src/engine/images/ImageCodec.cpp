/*
 * Turns PNG and JPEG bytes into bitmaps and back. Decode picks the library by the first bytes; the
 * PNG path goes through libpng's simplified API and converts between straight and premultiplied
 * alpha, while the JPEG path runs libjpeg behind a setjmp barrier. Both file formats store the top
 * row first and Bitmap the bottom one, so PNG uses a negative stride and JPEG walks the rows
 * downwards. Failures come back as nullopt or as no bytes.
 */
#include "engine/images/ImageCodec.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// jpeglib.h needs <cstdio> before it.
// clang-format off
#include <jpeglib.h>
#include <png.h>
// clang-format on

namespace Pelmar::Engine::ImageCodec {
namespace {

constexpr std::string_view kJpegSignature = "\xFF\xD8";

// Must run on the header's numbers before a Bitmap is allocated from them. A zero side is refused
// as well.
bool IsSaneSize(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Expects four bytes per pixel, so gray bitmaps must not come here. Opaque pixels are skipped
// because both conversions would leave them unchanged.
template <typename Convert>
void ConvertTranslucentPixels(Bitmap& bitmap, Convert convert) {
    const std::span<std::uint8_t> bytes = bitmap.Bytes();
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const int alpha = bytes[pixel + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            bytes[channel] = static_cast<std::uint8_t>(convert(bytes[channel], alpha));
        }
    }
}

int Premultiply(int value, int alpha) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
    return (value * alpha + 127) / 255;
}
int Unpremultiply(int value, int alpha) {
    // Rounding makes the round trip inexact: 100 at alpha 128 gives 25564 / 128 = 199, not the 200
    // it came from. The limit of 255 catches a channel larger than its alpha, and alpha 0 has no
    // colour to recover.
    return alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha);
}

// Owns libpng's read state, which the destructor releases on every return path. A copy would
// release the same state twice, so copying is deleted.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    bool ReadHeader(ByteView bytes) {
        return png_image_begin_read_from_memory(this, bytes.data(), bytes.size()) && IsSaneSize(width, height);
    }
    /// A negative stride tells libpng that the bottom row comes first.
    png_int_32 BottomUpStride() const { return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

std::optional<Bitmap> DecodePng(ByteView bytes, Alpha alpha) {
    PngImage image;
    if (!image.ReadHeader(bytes)) return std::nullopt;
    // Reading the header fills in the file's own format, so the wanted one is set after it. It
    // must also precede BottomUpStride, whose macro derives the channel count from it.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.Bytes().data(), image.BottomUpStride(), nullptr)) {
        return std::nullopt;
    }
    if (alpha == Alpha::Premultiplied) ConvertTranslucentPixels(bitmap, Premultiply);
    return bitmap;
}

/// Makes libjpeg jump back to `recovery` where it would end the process, or warn and go on with a damaged file.
/// The functions that call setjmp hold nothing with a destructor.
struct JpegErrors : jpeg_error_mgr {
    JpegErrors() {
        jpeg_std_error(this);
        // The override must follow jpeg_std_error, which fills the whole table. err points at the
        // base part of this object, so the cast gets back to recovery.
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->recovery, 1); };
        emit_message = [](j_common_ptr codec, int level) {
            // Negative levels are warnings about corrupt data and are treated as errors; other
            // messages are dropped.
            if (level < 0) codec->err->error_exit(codec);
        };
    }
    std::jmp_buf recovery;
};

bool ReadJpeg(jpeg_decompress_struct& codec, JpegErrors& errors, ByteView bytes, Bitmap& bitmap) {
    // setjmp returns 0 at first and 1 after an error, and comes before jpeg_create_decompress
    // because that call can already fail. The bitmap belongs to the caller, whose destructors run
    // normally after the jump.
    if (setjmp(errors.recovery)) return false;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, bytes.data(), bytes.size());
    jpeg_read_header(&codec, TRUE);
    if (!IsSaneSize(codec.image_width, codec.image_height)) return false;
    // jpeg_read_header chooses a default output space, so this comes after it and before
    // decompression starts. The extension writes 255 as alpha, which is why JPEG pixels need no
    // premultiplying.
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    bitmap = Bitmap(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        JSAMPROW row = bitmap.Row(y).data();
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
    return true;
}

std::optional<Bitmap> DecodeJpeg(ByteView bytes) {
    JpegErrors errors;
    jpeg_decompress_struct codec{.err = &errors};
    Bitmap bitmap;
    const bool read = ReadJpeg(codec, errors, bytes, bitmap);
    // Runs after success and failure alike. The zeroed struct lets it work even if creation failed
    // early.
    jpeg_destroy_decompress(&codec);
    if (!read) return std::nullopt;
    return bitmap;
}

bool WriteJpeg(jpeg_compress_struct& codec, JpegErrors& errors, const Bitmap& bitmap, int quality,
               unsigned char*& output, unsigned long& size) {
    if (setjmp(errors.recovery)) return false;
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &output, &size);
    codec.image_width = static_cast<JDIMENSION>(bitmap.Width());
    codec.image_height = static_cast<JDIMENSION>(bitmap.Height());
    codec.input_components = BytesPerPixel(bitmap.Format());
    codec.in_color_space = bitmap.Format() == PixelFormat::Gray ? JCS_GRAYSCALE : JCS_EXT_RGBA;
    // The defaults depend on in_color_space and overwrite the quality tables, so this call stays
    // between the two.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        // libjpeg's row type is not const, but compression only reads the row.
        auto row = const_cast<JSAMPROW>(bitmap.Row(y).data());
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

}  // namespace

std::optional<Bitmap> Decode(ByteView bytes, Alpha alpha) {
    return AsText(bytes).starts_with(kJpegSignature) ? DecodeJpeg(bytes) : DecodePng(bytes, alpha);
}

std::optional<PixelSize> MeasurePng(ByteView bytes) {
    PngImage image;
    if (!image.ReadHeader(bytes)) return std::nullopt;
    return PixelSize{static_cast<int>(image.width), static_cast<int>(image.height)};
}

Bytes EncodePng(const Bitmap& bitmap, Alpha alpha) {
    if (bitmap.Empty()) return {};
    const bool gray = bitmap.Format() == PixelFormat::Gray;
    // The conversion works in place, so it is done on a copy and the caller's bitmap stays as it
    // was.
    Bitmap straight = bitmap;
    if (!gray && alpha == Alpha::Premultiplied) ConvertTranslucentPixels(straight, Unpremultiply);

    PngImage image;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = gray ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    // The macro computes an upper bound from width, height and format, so those are set first. The
    // write call replaces size with the length actually used, and the vector is then cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    const bool written = png_image_write_to_memory(&image, file.data(), &size, 0, straight.Bytes().data(),
                                                   image.BottomUpStride(), nullptr);
    file.resize(written ? size : 0);
    return file;
}

Bytes EncodeJpeg(const Bitmap& bitmap, int quality) {
    JpegErrors errors;
    jpeg_compress_struct codec{.err = &errors};
    // A null buffer and zero size make jpeg_mem_dest allocate the memory with malloc, hence the
    // std::free below.
    unsigned char* output = nullptr;
    unsigned long size = 0;
    Bytes file;
    if (WriteJpeg(codec, errors, bitmap, quality, output, size)) file.assign(output, output + size);
    jpeg_destroy_compress(&codec);
    std::free(output);
    return file;
}

}  // namespace Pelmar::Engine::ImageCodec
