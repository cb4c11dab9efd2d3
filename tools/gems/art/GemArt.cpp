/*
 * Draws the shadow of a cut from its outline, and colours the stored colourless frames with the
 * tint of a gem's stone. The constructor loads the frames of every cut, after which Frame() only
 * reads them.
 */
#include "gems/art/GemArt.hpp"

#include "gems/art/Zip.hpp"

namespace Pelmar::Tools {

Bitmap ShadowBitmap(Cut cut) {
    constexpr int kPixels = 96;
    constexpr float kBlur = 0.085f, kOpacity = 0.5f;
    constexpr glm::vec3 kInk(0.1f, 0.06f, 0.12f);
    Bitmap shadow(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            const float distance = SignedDistance(CutOutline(cut), shadow.Position(x, y, glm::vec2(kShadowSize)));
            const float cover = 1 - glm::smoothstep(-kBlur, kBlur * 1.2f, distance);
            // Squaring part of the cover thins the outer blur. On the outline itself cover is
            // about 0.57, which gives an alpha of about 0.21 instead of the 0.28 of a plain
            // product.
            shadow.Set(x, y, {kInk, kOpacity * cover * (0.4f + 0.6f * cover)});
        }
    }
    return shadow;
}

GemArt::GemArt(const std::string& gemsBundlePath) {
    // kCuts follows the order of the enum, so the value of a cut is its index here.
    for (const Cut cut : kCuts) cuts_.push_back(DecodeFrames(Zip::Read(gemsBundlePath, FramesEntryName(cut))));
}

Bitmap GemArt::Frame(const CatalogueGem& gem, int frame) const {
    // A frame outside 0 to 15 makes at() throw.
    const Bitmap& colorless = cuts_[static_cast<int>(gem.cut)].at(frame);
    Bitmap image(colorless.width, colorless.height);
    for (int y = 0; y < image.height; ++y) {
        // Runs from nearly 0 in the bottom row to nearly 1 in the top one, and is the same along a
        // row.
        const float height = image.Position(0, y, glm::vec2(1)).y + 0.5f;
        for (int x = 0; x < image.width; ++x) {
            const glm::vec4 texel = colorless.At(x, y);
            image.Set(x, y, {gem.stone->tint.Shade(texel.r, texel.g, texel.b, height), texel.a});
        }
    }
    return image;
}

}  // namespace Pelmar::Tools
