/*
 * Draws an atlas of the hollows for empty slots, together with a JSON index of where each lies.
 * For every cut, a few variants differ only in where the light comes from in the gem's own frame,
 * and each takes the next cell of a square grid. A pixel's shade comes from a height profile of
 * the paper built on the distance to the cut's outline. The drawing and the index must agree on
 * cell corners, scale and margin.
 */
#include "gems/generator/Embosses.hpp"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

#include "gems/catalogue/Cut.hpp"

namespace Pelmar::Tools {
namespace {

// The grid has 64 cells, which the variants of all cuts together must not exceed.
constexpr int kCellPixels = 256, kCellsPerRow = 8;
constexpr float kPixelsPerGem = 0.58f * kCellPixels;  // a gem's longer side in the atlas
constexpr float kMargin = 0.06f;                      // round the sprite of the gem, for the hollow's lip

/// The light's angle on the screen. No other lets a mirrored emboss stand for another angle of its slot.
constexpr float kLightDegrees = 30;
constexpr float kVariantDegrees = 30;

// Mirroring left to right swaps variant v with 4 - v, modulo 12, so 0, 1 and 11 also stand for 4,
// 3 and 5. Cuts that look the same after half a turn gain v + 6 as well, and so need only four
// variants.
std::vector<int> VariantsOf(Cut cut) {
    switch (cut) {
        case Cut::brillant:
            return {0};
        case Cut::coeur:
        case Cut::goutte:
        case Cut::navette:
        case Cut::poire:
        case Cut::trillion:
            return {0, 1, 2, 8, 9, 10, 11};
        default:
            return {0, 1, 2, 11};
    }
}

/// The paper's height, for a gem whose sprite has a longer side of 1.
float PaperHeight(Cut cut, glm::vec2 point) {
    // The paper lies at 0 from 0.018 outside the outline and sinks to -0.034 by 0.055 inside it.
    constexpr float kDepth = 0.034f;
    return kDepth * (glm::smoothstep(-0.055f, 0.018f, SignedDistance(CutOutline(cut), point)) - 1);
}

glm::vec4 ShadeHollow(Cut cut, glm::vec2 point, glm::vec2 toLight) {
    constexpr float kStep = 0.008f, kShadowReach = 0.075f, kShadeStrength = 1.5f;
    constexpr glm::vec3 kShade(0.52f, 0.48f, 0.54f);  // pale enough to take the colour that a card tints it with
    const float distance = SignedDistance(CutOutline(cut), point);
    if (distance > kMargin) return {kShade, 0};

    const float inside = 1 - glm::smoothstep(-0.012f, 0.006f, distance);
    // Positive where the paper falls towards the light, so the wall across the hollow from the
    // light brightens and the near one darkens.
    const float facing =
        (PaperHeight(cut, point - kStep * toLight) - PaperHeight(cut, point + kStep * toLight)) / (2 * kStep);
    const float cast = glm::smoothstep(-0.09f, 0.05f, SignedDistance(CutOutline(cut), point + kShadowReach * toLight));
    const float crease = std::exp(-std::abs(distance + 0.006f) / 0.009f);
    const float dark = std::min(
        kShadeStrength * (inside * (0.105f + 0.18f * cast) + 0.26f * std::max(-facing, 0.f) + 0.2f * crease), 1.f);
    const float bright = std::min(1.05f * std::max(facing, 0.f), 1.f) * (1 - 0.8f * crease);
    // White light is laid over the shade. With both at 0.5 the alpha is 0.75 and white makes up
    // two thirds of the colour, as the colour is not multiplied by alpha. The floor below avoids
    // dividing by zero on flat paper.
    const float alpha = bright + dark * (1 - bright);
    return {glm::mix(kShade, glm::vec3(1), bright / std::max(alpha, 1e-4f)), alpha};
}

void DrawCell(Bitmap& atlas, glm::ivec2 corner, Cut cut, int variant) {
    const float angle = glm::radians(kLightDegrees + kVariantDegrees * static_cast<float>(variant));
    const glm::vec2 toLight(std::cos(angle), std::sin(angle));
    for (int y = 0; y < kCellPixels; ++y) {
        for (int x = 0; x < kCellPixels; ++x) {
            const glm::vec2 point = (glm::vec2(x, y) + 0.5f - kCellPixels / 2.f) / kPixelsPerGem;
            if (glm::any(glm::greaterThan(glm::abs(point), CutSize(cut) / 2.f + kMargin))) continue;
            // Cells count their rows from the bottom, as the index does, so the row is flipped for
            // the bitmap.
            atlas.Set(corner.x + x, atlas.height - 1 - corner.y - y, ShadeHollow(cut, point, toLight));
        }
    }
}

}  // namespace

EmbossAtlas RenderEmbosses() {
    Bitmap atlas(kCellPixels * kCellsPerRow, kCellPixels * kCellsPerRow);
    nlohmann::json sprites;
    int cell = 0;
    for (const Cut cut : kCuts) {
        // Rounded up so that no pixel of the margin is cut off: a side of 1 gives 84, thus a
        // sprite 168 pixels wide.
        const glm::ivec2 half = glm::ceil((CutSize(cut) / 2.f + kMargin) * kPixelsPerGem);
        for (const int variant : VariantsOf(cut)) {
            const glm::ivec2 corner = glm::ivec2(cell % kCellsPerRow, cell / kCellsPerRow) * kCellPixels;
            ++cell;
            DrawCell(atlas, corner, cut, variant);
            const std::string name = fmt::format("{}_{}", static_cast<int>(cut), variant);
            const glm::ivec2 tight = corner + kCellPixels / 2 - half;
            sprites[name] = {tight.x, tight.y, 2 * half.x, 2 * half.y};
        }
    }
    const nlohmann::json index = {{"pixelsPerUnit", kPixelsPerGem / kSlotSize}, {"sprites", sprites}};
    return {std::move(atlas), index.dump()};
}

}  // namespace Pelmar::Tools
