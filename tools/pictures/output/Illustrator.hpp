#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gems/art/GemArt.hpp"
#include "pictures/content/Library.hpp"
#include "pictures/output/Canvas.hpp"

namespace Pelmar::Tools::Pictures {

/// Draws the content host's images with the game's own gems. Safe to share between threads.
class Illustrator {
public:
    explicit Illustrator(const std::string& gemsBundlePath);

    /// The finished picture in its default colours, on white, as a square JPEG of its whole view box.
    [[nodiscard]] std::string Preview(const Picture& picture) const;
    /// A banner's three PNG images, by file name.
    [[nodiscard]] std::map<std::string, std::string> BannerImages(const Category& category,
                                                                  std::span<const Picture* const> pictures) const;

private:
    struct LazySprite {
        std::once_flag once;
        std::optional<Sprite> sprite;
    };

    const Sprite& SpriteOf(const CatalogueGem& gem) const;
    void DrawPicture(Canvas& canvas, const Picture& picture, const Frame& frame) const;
    [[nodiscard]] std::string Backdrop(const Category& category) const;

    GemArt art_;
    std::vector<Sprite> shadows_;
    mutable std::vector<LazySprite> gems_;
};

}  // namespace Pelmar::Tools::Pictures
