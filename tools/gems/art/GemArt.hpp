#pragma once

#include <string>
#include <vector>

#include "gems/art/Bitmap.hpp"
#include "gems/art/CutFrames.hpp"
#include "gems/catalogue/Catalogue.hpp"

namespace Pelmar::Tools {

/// The side of a shadow's square sprite, for a gem whose sprite has a longer side of 1.
inline constexpr float kShadowSize = 1.2f;

/// How far left of its gem a shadow falls, and as far below, for a gem whose sprite has a longer side of 1.
inline constexpr float kShadowOffset = 2.2f / kReferenceSize;

/// The soft shadow of a cut, centred on the stone.
Bitmap ShadowBitmap(Cut cut);

/// Gems as the game draws them, coloured from the built "gems" bundle. Safe to share between threads.
class GemArt {
public:
    explicit GemArt(const std::string& gemsBundlePath);

    /// The gem's sprite, covering CutSize(), 256 pixels on its longer side. Takes about a millisecond.
    Bitmap Frame(const CatalogueGem& gem, int frame) const;

private:
    std::vector<CutFrames> cuts_;
};

}  // namespace Pelmar::Tools
