/*
 * Builds a page whose text block sits between two groups of gems laid out from one table. Build
 * leaves the groups empty, Init fills in the texts and the gems, and SetLayout sizes the block and
 * moves the groups to its sides. The gems hang on their groups, so a new layout moves two rects
 * and leaves the gems alone.
 */
#include "app/screens/banners/BannerBirthStoneViewCell.hpp"

#include <span>

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/banners/BannerConfig.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/graphics/Sprite.hpp"
#include "gems/views/Gem.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

// One place in the scatter, with the gem that fills it on either side.
struct ScatteredGem {
    const char* leftId;
    const char* rightId;
    /// From the edge that faces the text block, for the scatter on the right; the other is turned half round.
    Vec2 position;
    float size;
    float degrees;
};

// The order matters, since a phone takes its gems from the front: the first five reach out to 80,
// the whole table to 240.
constexpr ScatteredGem kScatter[] = {
    {"coeur-003", "poire-016", {44, 16}, 68, -14},       {"brillant-015", "brillant-008", {22, -46}, 36, 0},
    {"poire-011", "coeur-002", {70, -46}, 42, 20},       {"brillant-018", "brillant-006", {10, 60}, 22, 0},
    {"brillant-008", "brillant-013", {80, 62}, 28, 0},   {"poire-017", "coeur-019", {128, 8}, 60, 16},
    {"brillant-006", "brillant-018", {132, -56}, 28, 0}, {"coeur-016", "poire-011", {178, 52}, 38, -22},
    {"brillant-004", "brillant-020", {190, -26}, 44, 0}, {"brillant-011", "brillant-005", {240, 20}, 26, 0},
};
/// A phone has room for the first ones only.
constexpr std::size_t kPhoneScatterSize = 5;

// Negating both coordinates and the angle lets one table serve both sides. The first entry puts
// poire-016 at (44, 16), turned by -14 degrees, on the right, and coeur-003 at (-44, -16), turned
// by 14, on the left.
void ScatterGems(Engine::LayoutRect& image, bool onTheLeft) {
    const auto gems = std::span(kScatter).first(DeviceUtility::IsTablet() ? std::size(kScatter) : kPhoneScatterSize);
    for (const ScatteredGem& place : gems) {
        Gems::Gem& gem = Gems::Gem::Instantiate(onTheLeft ? place.leftId : place.rightId, &image);
        gem.SetSize(Vec2{place.size});
        gem.GetLayoutRect().SetAnchoredPosition(onTheLeft ? -place.position : place.position);
        gem.GetTransform().SetLocalAngle(onTheLeft ? -place.degrees : place.degrees);
        // Done last, once the size, place and angle of the gem are settled.
        gem.AdaptShadowPosition();
    }
}

}  // namespace

BannerBirthStoneViewCell& BannerBirthStoneViewCell::Build() {
    using namespace UI;
    const float scale = DeviceScale();
    auto& cell = BuildPage<BannerBirthStoneViewCell>();
    Make::Block(cell, "Wash", Frame::Fill(), Theme::kBlush);
    auto& pattern = Make::Block(cell, "Pattern", Frame::Fill(), Color::White());
    pattern.SetSprite(Engine::Sprite::LoadTile("banners/pattern"));
    pattern.SetType(Engine::Image::Type::Tiled);

    // The groups have no size and serve as origins for the gems' positions.
    cell.imageLeft_ = &Make::Group(cell, "LeftGems", Frame::At(Anchor::kCenter, {0, 0}));
    cell.imageRight_ = &Make::Group(cell, "RightGems", Frame::At(Anchor::kCenter, {0, 0}));
    // Scaling the group enlarges the gems and their distances together: on a tablet the place (44,
    // 16) ends up 59.4 and 21.6 from the origin.
    for (Engine::LayoutRect* image : {cell.imageLeft_, cell.imageRight_}) image->SetLocalScale(scale);

    // The width stays 0 until SetLayout sets it.
    cell.infoContainer_ = &Make::Group(cell, "Info", Frame::At(Anchor::kCenter, {0, 146 * scale}));
    cell.title_ = &Make::Text(cell.infoContainer_, "Title", Frame::TopBand(92 * scale, 2),
                              Theme::kTitle.Sized(38 * scale).Colored(Theme::kDeepPink));
    cell.title_->SetLineSpacing(0.85f);
    cell.fakeButton_ = AddFakeButton(*cell.infoContainer_, {0, -48 * scale});
    return cell;
}

void BannerBirthStoneViewCell::Init() {
    Banner::Init();
    SetLocalizedContent(*title_, "find.my.birthstone", FontStyle::ScriptLargeOutline);
    SetLocalizedContent(*fakeButton_.text, "start", FontStyle::ScriptShadow);
    // Belongs here and not in SetLayout, where every further layout would add another set of gems.
    ScatterGems(*imageLeft_, true);
    ScatterGems(*imageRight_, false);
}

void BannerBirthStoneViewCell::SetLayout() {
    // Starts again from the widest allowed block, which undoes an earlier narrowing by FitTitle. A
    // page 400 wide on an upright phone allows 400 * 0.46 = 184. The images come last because they
    // need the final width.
    infoContainer_->SetWidth(Extensions::Width(this) *
                             Facade::BannerConfig().InfoContainerMaxWidthRatio(typeid(*this)));
    FitTitle(*infoContainer_, *title_);
    PlaceImages();
}

void BannerBirthStoneViewCell::PlaceImages() {
    // A block 184 wide on a phone puts the origins 92 + 10 = 102 to either side of the middle.
    const float distance = infoContainer_->Width() / 2 + (DeviceUtility::IsTablet() ? tabletMarginX_ : phoneMarginX_);
    imageLeft_->SetAnchoredPosition({-distance, 0});
    imageRight_->SetAnchoredPosition({distance, 0});
}

}  // namespace Pelmar::Vorlin
