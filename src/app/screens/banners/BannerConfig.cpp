/*
 * Fills the banners' layout values, most of them from small tables with one row per page class.
 * ByPageAndShape unfolds the rows into the overrides that the config entries choose from by page,
 * device and orientation.
 */
#include "app/screens/banners/BannerConfig.hpp"

namespace Pelmar::Vorlin {
namespace {

struct PageRatios {
    const char* page;
    float phone;
    float tabletPortrait;
    float tabletLandscape;
};

// Each row becomes three overrides, so a table of four pages yields twelve. Phones get a portrait
// value only.
GenericConfigEntry<float> ByPageAndShape(std::initializer_list<PageRatios> pages) {
    using enum DeviceUtility::Device;
    using enum DeviceUtility::DeviceOrientation;
    std::vector<ConfigEntryPropertyOverride<float>> variants;
    for (const PageRatios& ratios : pages) {
        variants.push_back({ratios.page, PHONE, PORTRAIT, ratios.phone});
        variants.push_back({ratios.page, PAD, PORTRAIT, ratios.tabletPortrait});
        variants.push_back({ratios.page, PAD, LANDSCAPE, ratios.tabletLandscape});
    }
    return {0, {.isTypeSpecific = true, .isDeviceSpecific = true, .isOrientationSpecific = true}, variants};
}

}  // namespace

BannerConfig::BannerConfig() {
    maxFontSize_ = {42, 56};
    // Lets a title of 42 shrink by 18.9, down to 23.1.
    fontSizeAutoScaleMaxRatio_ = 0.45f;
    // The names must match the classes, because pages ask with their own typeid; renaming a class
    // means renaming its rows. A category page 400 wide on a phone gets a block of 188.
    infoContainerMaxWidthRatio_ = ByPageAndShape({{"BannerCategoryViewCell", 0.47f, 0.32f, 0.30f},
                                                  {"BannerKalderViewCell", 0.47f, 0.32f, 0.30f},
                                                  {"BannerBirthStoneViewCell", 0.46f, 0.32f, 0.26f},
                                                  {"BannerNewViewCell", 0.48f, 0.50f, 0.45f}});
    infoContainerXOffsetRatio_ = ByPageAndShape({{"BannerCategoryViewCell", 0.05f, 0.04f, 0.13f},
                                                 {"BannerKalderViewCell", 0.10f, 0.22f, 0.29f},
                                                 {"BannerNewViewCell", 0.04f, 0.10f, 0.18f}});
    imageXOffsetRatio_ = ByPageAndShape(
        {{"BannerCategoryViewCell", 0.03f, 0.02f, 0.04f}, {"BannerKalderViewCell", 0.08f, 0.08f, 0.07f}});
}

}  // namespace Pelmar::Vorlin
