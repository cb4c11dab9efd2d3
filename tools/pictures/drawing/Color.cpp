/*
 * Compares stone colours as the eye sees them and picks catalogue gems by them. Perceived gives
 * each stone a point in a perceptual space; Difference and Chroma measure with those points, and
 * GemFor falls back on Difference when a cut lacks the exact stone.
 */
#include "pictures/drawing/Color.hpp"

#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>
#include <limits>

namespace Pelmar::Tools::Pictures {
namespace {

/// The colour in the Oklab space, where distances match what the eye sees.
glm::vec3 Perceived(Color color) {
    // Built once, on the first call, from the whole catalogue, special gems included. A colour
    // that is not in it makes at() throw.
    static const auto perceived = [] {
        const glm::mat3 toCones{0.4122F, 0.2119F, 0.0883F, 0.5363F, 0.6807F, 0.2817F, 0.0514F, 0.1074F, 0.63F};
        const glm::mat3 toLab{0.2105F, 1.978F, 0.0259F, 0.7936F, -2.4286F, 0.7828F, -0.0041F, 0.4506F, -0.8087F};
        std::map<Color, glm::vec3> all;
        for (const CatalogueGem& gem : Catalogue()) {
            all[gem.stone] =
                toLab * glm::pow(toCones * glm::pow(gem.averageColor, glm::vec3(2.2F)), glm::vec3(1 / 3.0F));
        }
        return all;
    }();
    return perceived.at(color);
}

}  // namespace

Color ColorOfStone(std::string_view name) {
    for (const CatalogueGem& gem : Catalogue()) {
        if (!gem.special && gem.stone->name == name) return gem.stone;
    }
    return nullptr;
}

float Difference(Color one, Color other) {
    // Facets already vary in lightness, so a wrong hue shows more than a wrong shade.
    constexpr glm::vec3 kWeights{1, 2.6F, 2.6F};
    return glm::length((Perceived(one) - Perceived(other)) * kWeights);
}

float Chroma(Color color) {
    return std::hypot(Perceived(color).y, Perceived(color).z);
}

const CatalogueGem& GemFor(Cut cut, Color color) {
    // The exact stone wins at once; otherwise the least difference does, and the earlier gem on a
    // tie. The catalogue needs an ordinary gem in this cut, or there is nothing to return.
    const CatalogueGem* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const CatalogueGem& gem : Catalogue()) {
        if (gem.special || gem.cut != cut) continue;
        if (gem.stone == color) return gem;
        if (const float difference = Difference(gem.stone, color); difference < least) {
            least = difference;
            nearest = &gem;
        }
    }
    return *nearest;
}

}  // namespace Pelmar::Tools::Pictures
