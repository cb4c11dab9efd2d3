#pragma once

#include "app/data/config/Facade.hpp"

namespace Pelmar::Vorlin {

/// The measures of the gallery.
struct MyGalleryConfig : Config {
    /// Of the section selector.
    float toggleGroupHeight = 46;
    float toggleGroupWidth = 362;
    /// Between the selector and the grid.
    float viewportMargin = 8;

    // No screen reads these at present.
    float titleHeight = 60;
    float toggleGroupMargin = 14;
};

namespace Facade {

inline Vorlin::MyGalleryConfig& MyGalleryConfig() {
    return Get<Vorlin::MyGalleryConfig>();
}

}  // namespace Facade
}  // namespace Pelmar::Vorlin
