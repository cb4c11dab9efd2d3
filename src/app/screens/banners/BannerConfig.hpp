#pragma once

#include "app/data/config/Config.hpp"
#include "app/data/config/Facade.hpp"

namespace Pelmar::Vorlin {

/// The layout of the banners. The ratios that take the class of the asking page are shares of the page's width.
struct BannerConfig : Config {
    BannerConfig();

    /// Of a title, which may shrink by the ratio's share of it.
    float MaxFontSize() const { return Read(maxFontSize_); }
    float FontSizeAutoScaleMaxRatio() const { return Read(fontSizeAutoScaleMaxRatio_); }
    /// The text block's width and left margin, and the gap between the block and the picture.
    float InfoContainerMaxWidthRatio(const std::type_info& type) const {
        return Read(infoContainerMaxWidthRatio_, type);
    }
    float InfoContainerXOffsetRatio(const std::type_info& type) const { return Read(infoContainerXOffsetRatio_, type); }
    float ImageXOffsetRatio(const std::type_info& type) const { return Read(imageXOffsetRatio_, type); }

private:
    GenericConfigEntry<float> maxFontSize_;
    GenericConfigEntry<float> fontSizeAutoScaleMaxRatio_;
    GenericConfigEntry<float> infoContainerMaxWidthRatio_;
    GenericConfigEntry<float> infoContainerXOffsetRatio_;
    GenericConfigEntry<float> imageXOffsetRatio_;
};

namespace Facade {
inline Vorlin::BannerConfig& BannerConfig() {
    return Get<Vorlin::BannerConfig>();
}
}  // namespace Facade

}  // namespace Pelmar::Vorlin
