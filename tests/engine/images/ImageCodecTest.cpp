/*
 * Encodes small bitmaps as PNG and JPEG, decodes them again and compares pixels, sizes and
 * refusals. Rows count from the bottom, so the blue band of TwoBands, pasted at row 32, is the
 * upper half.
 */
#include "engine/images/ImageCodec.hpp"
#include "support/GameTest.hpp"

namespace Pelmar::Engine {
namespace {

using Testing::LooksLike;

/// Red below, translucent blue above.
Bitmap TwoBands() {
    Bitmap bitmap = Bitmap::Filled(33, 64, {1, 0, 0});
    bitmap.Paste(Bitmap::Filled(33, 32, {0, 0, 1, 0.5f}), 0, 32);
    return bitmap;
}

TEST(ImageCodecTest, PngFilesHoldStraightAlphaAndBitmapsPremultiplied) {
    const Bytes file = ImageCodec::EncodePng(TwoBands());
    EXPECT_TRUE(ImageCodec::Decode(file) == TwoBands());
    // Half-transparent blue is 255 with alpha 128 in the file but 128 in a premultiplied bitmap,
    // so an untouched decode must show 255.
    EXPECT_EQ(ImageCodec::Decode(file, ImageCodec::Alpha::Untouched)->At(0, 63), Color32(0, 0, 255, 128));
    EXPECT_EQ(ImageCodec::MeasurePng(file), (PixelSize{33, 64}));
}

TEST(ImageCodecTest, ACroppedJpegKeepsItsWayUp) {
    // Rows 16 to 47 are cut out, which leaves 16 red rows below 16 blue ones; an upside-down
    // result would swap the two colors.
    const auto decoded = ImageCodec::Decode(ImageCodec::EncodeJpeg(TwoBands().Crop(1, 16, 20, 32), 75));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), (PixelSize{20, 32}));
    EXPECT_THAT(decoded->At(5, 2), LooksLike({255, 0, 0}, 8));
    EXPECT_THAT(decoded->At(5, 30), LooksLike({0, 0, 128}, 8));
}

TEST(ImageCodecTest, DamagedAndOversizedFilesAreRefused) {
    constexpr std::size_t kPngTrailer = 16;
    for (const Bytes& file : {ImageCodec::EncodePng(TwoBands()), ImageCodec::EncodeJpeg(TwoBands(), 75)}) {
        for (std::size_t at = 0; at < file.size() - kPngTrailer; ++at) {
            EXPECT_FALSE(ImageCodec::Decode(ByteView(file).first(at))) << "cut at " << at;
            Bytes flipped = file;
            flipped[at] ^= 0xA5;
            // A changed byte may still leave a readable picture, so nothing is asked of the
            // result, just that no exception escapes.
            EXPECT_NO_THROW(static_cast<void>(ImageCodec::Decode(flipped)));
        }
    }
    const Bitmap tooWide(ImageCodec::kMaxSide + 1, 1);
    EXPECT_FALSE(ImageCodec::Decode(ImageCodec::EncodePng(tooWide)));
    EXPECT_FALSE(ImageCodec::Decode(ImageCodec::EncodeJpeg(tooWide, 75)));
    EXPECT_TRUE(ImageCodec::EncodeJpeg({}, 75).empty());
}

}  // namespace
}  // namespace Pelmar::Engine
