#pragma once

#include "app/data/config/Facade.hpp"

namespace Pelmar::Vorlin {

/// The measures of the gem collection, in points.
class MyGemsConfig final : public Config {
public:
    float CarouselHeight() const { return Read(carouselHeight_); }
    float ProgressGaugeHeight() const { return Read(progressGaugeHeight_); }

    /// Between the carousel and the first shape.
    float gemdexMargin = 6;
    float dotsHeight = 8;
    float dotsMargin = 6;
    /// At the carousel's ends and between its cards.
    float defaultMarging = 10;
    float specialGemsCollectionHeight = 150;
    /// Between the title and the carousel.
    float specialGemsCollectionMargin = 20;

private:
    // Phone, tablet. No screen reads these at present.
    GenericConfigEntry<float> carouselHeight_{150, 150};
    GenericConfigEntry<float> progressGaugeHeight_{40, 40};
};

namespace Facade {

inline Vorlin::MyGemsConfig& MyGemsConfig() {
    return Get<Vorlin::MyGemsConfig>();
}

}  // namespace Facade
}  // namespace Pelmar::Vorlin
