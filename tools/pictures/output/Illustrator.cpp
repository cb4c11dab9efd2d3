/*
 * Paints pictures, banner backdrops and collages on a Canvas and returns them as encoded images.
 * DrawPicture does the work shared by Preview and BannerImages: a Frame places the picture, then
 * shadows and gems are drawn slot by slot. Gem sprites are made on first use and kept in gems_,
 * the one member that changes after construction, with a once_flag guarding each entry.
 */
#include "pictures/output/Illustrator.hpp"

#include <algorithm>
#include <random>

namespace Pelmar::Tools::Pictures {
namespace {

constexpr int kPreviewSide = 640;
constexpr int kPreviewQuality = 88;
constexpr glm::ivec2 kBackdropSize{1536, 640};
constexpr glm::vec4 kWhite{1};
constexpr glm::vec4 kClear{0};

/// Where a picture stands in a banner's image.
struct Pose {
    // In pixels from the middle of the image, as Canvas has it. In an image 1000 wide, a side of
    // 290 centred on 345 reaches 490 of the 500 to the right edge, before its turn.
    Vec centre;
    float side;
    float degrees;
};

struct Collage {
    const char* name;
    glm::ivec2 size;
    std::vector<Pose> poses;
};

// The poses are matched with the pictures by index and painted in this order, so later ones lie on
// top.
const Collage kCollages[] = {
    {"iphone@3x.png", {560, 560}, {{{-45, -30}, 470, -6}, {{185, 185}, 180, 12}}},
    {"ipad@2x.png", {1000, 520}, {{{0, 0}, 470, 0}, {{345, 70}, 290, 10}, {{-345, -70}, 290, -10}}},
};

}  // namespace

// gems_ gets its full size here, because a once_flag cannot be moved and the vector can never
// grow. The shadows are looked up by the number of the cut, so kCuts must list the cuts in the
// order of their values.
Illustrator::Illustrator(const std::string& gemsBundlePath) : art_(gemsBundlePath), gems_(Catalogue().size()) {
    for (const Cut cut : kCuts) shadows_.emplace_back(ShadowBitmap(cut));
}

const Sprite& Illustrator::SpriteOf(const CatalogueGem& gem) const {
    // The index is a distance between addresses, so `gem` must be an element of Catalogue() itself
    // and not a copy.
    LazySprite& lazy = gems_[&gem - Catalogue().data()];
    // Other threads wait here while one builds the sprite. If building throws, the next call tries
    // again.
    std::call_once(lazy.once, [&] { lazy.sprite.emplace(art_.Frame(gem, 0)); });
    return *lazy.sprite;
}

void Illustrator::DrawPicture(Canvas& canvas, const Picture& picture, const Frame& frame) const {
    // All the shadows come before the first gem, so that no shadow darkens a neighbouring gem.
    for (const Slot& place : picture.slots) {
        const Slot slot = place.Moved(frame);
        canvas.Draw(shadows_[static_cast<int>(slot.cut)], slot.centre - kShadowOffset * slot.size, slot.up,
                    Vec(kShadowSize * slot.size));
    }
    // A picture without models shows its shadows alone; otherwise the first model gives the
    // colours.
    if (picture.models.empty()) return;
    for (const Step& step : picture.models.front().steps) {
        for (const std::size_t index : step.slots) {
            const Slot slot = picture.slots[index].Moved(frame);
            canvas.Draw(SpriteOf(*step.gem), slot.centre, slot.up, CutSize(slot.cut) * slot.size);
        }
    }
}

std::string Illustrator::Preview(const Picture& picture) const {
    Canvas canvas(kPreviewSide, kPreviewSide, kWhite);
    DrawPicture(canvas, picture, Frame::At({0, 0}, kPreviewSide / kViewBox));
    return canvas.EncodeJpeg(kPreviewQuality);
}

/// A pale wash of the banner's colour strewn with faint gems, quiet enough to carry text in that colour.
std::string Illustrator::Backdrop(const Category& category) const {
    constexpr float kWash = 0.12F;
    constexpr float kGemOpacity = 0.13F;
    constexpr float kPitch = 128;
    const glm::vec3 color = Rgb(std::stoul(category.hexColor, nullptr, 16));
    Canvas canvas(kBackdropSize.x, kBackdropSize.y, glm::mix(kWhite, glm::vec4(color, 1), kWash));
    // Adding `special` to the distance puts special gems behind ordinary ones of a similar colour.
    // Only the stone is kept, as the cut is drawn by lot below.
    const Color stone = std::ranges::min(Catalogue(), {}, [&](const CatalogueGem& gem) {
                            return glm::distance(gem.averageColor, color) + gem.special;
                        }).stone;
    // The default seed gives the same sequence on each call, so the same category gets the same
    // backdrop. Adding or reordering draws changes the whole pattern.
    std::mt19937 random;
    const auto chance = [&] { return (random() % 1000) / 1000.0F; };
    // Both edges are included: rows 0 to 5 and columns 0 to 12 make 78 gems.
    for (int row = 0; row * kPitch <= kBackdropSize.y; ++row) {
        for (int column = 0; column * kPitch <= kBackdropSize.x; ++column) {
            const CatalogueGem& gem = GemFor(kCuts[random() % kCuts.size()], stone);
            // Odd rows shift by half a pitch, 64 pixels. Taking off half the canvas moves the
            // grid's origin from the centre to the lower left corner, (-768, -320).
            const Vec centre = Vec(column + 0.5F * (row % 2), row) * kPitch - canvas.Size() / 2.0F;
            const float size = kPitch * std::lerp(0.22F, 0.55F, chance());
            canvas.Draw(SpriteOf(gem), centre, Heading(kTurn * chance()), CutSize(gem.cut) * size, kGemOpacity);
        }
    }
    return canvas.EncodePng();
}

std::map<std::string, std::string> Illustrator::BannerImages(const Category& category,
                                                             std::span<const Picture* const> pictures) const {
    std::map<std::string, std::string> images{{"background@3x.png", Backdrop(category)}};
    for (const Collage& collage : kCollages) {
        Canvas canvas(collage.size.x, collage.size.y, kClear);
        // With fewer pictures than poses the remaining poses stay empty, and surplus pictures are
        // ignored.
        for (std::size_t i = 0; i < std::min(collage.poses.size(), pictures.size()); ++i) {
            const Pose& pose = collage.poses[i];
            DrawPicture(canvas, *pictures[i], Frame::At(pose.centre, pose.side / kViewBox, pose.degrees * kDegree));
        }
        images[collage.name] = canvas.EncodePng();
    }
    return images;
}

}  // namespace Pelmar::Tools::Pictures
