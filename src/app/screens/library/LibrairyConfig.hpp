#pragma once

#include "app/data/config/Config.hpp"
#include "app/data/config/Facade.hpp"

namespace Pelmar::Vorlin {

/// The measures of the library's header and carousel, in points.
struct LibrairyConfig : Config {
    float BannerCarouselHeight() const { return Read(bannerCarouselHeight_); }
    /// The least space above the header.
    float TitleContainerMinMargin() const { return Read(titleContainerMinMargin_); }
    float titleContainerHeight = 68;
    /// The strings of pearls along the carousel.
    float topBordersHeight = 12;
    float bottomBordersHeight = 12;
    /// The row of page dots under the carousel.
    float bannerDotsHeight = 8;
    float bannerDotsWidth = 240;
    float bannerDotsMargin = 14;

private:
    GenericConfigEntry<float> bannerCarouselHeight_{186, 264, 250};
    GenericConfigEntry<float> titleContainerMinMargin_{14, 20, 12};
};

namespace Facade {
inline Vorlin::LibrairyConfig& LibrairyConfig() {
    return Get<Vorlin::LibrairyConfig>();
}
}  // namespace Facade

}  // namespace Pelmar::Vorlin
