#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace Pelmar::Tools {

/// The twelve cuts. A value is the shape number that a drawing's slots store.
enum class Cut {
    assher,
    brillant,
    carre,
    coeur,
    coussin,
    emeraude,
    goutte,
    navette,
    ovale,
    poire,
    rectangle,
    trillion
};

inline constexpr std::array kCuts = {Cut::assher, Cut::brillant, Cut::carre, Cut::coeur, Cut::coussin,   Cut::emeraude,
                                     Cut::goutte, Cut::navette,  Cut::ovale, Cut::poire, Cut::rectangle, Cut::trillion};

/// The longer side, in drawing units, of the sprite of a gem on a slot of scale 1.
inline constexpr float kSlotSize = 73;

/// The longer side of a gem's sprite in the units of the catalogue's sizes, offsets and sparkles.
inline constexpr float kReferenceSize = 74;

/// The share of its sprite's width and height that a stone fills; the rest is room for a smooth edge.
inline constexpr float kStoneFill = 0.98f;

/// The name that gem ids, resources and texts know the cut by.
std::string_view CutName(Cut cut);

/// The width and height of the cut's sprite; the longer is 1.
glm::vec2 CutSize(Cut cut);

/// The stone's edge within a sprite of CutSize() centred on the origin: counter-clockwise, with y up, symmetric from
/// left to right, and convex but for the heart. The pear, the drop and the trillion point up, the heart points down,
/// and the navette lies on its side. A slot draws the point p at its centre + rotate(t) * p * kSlotSize * s.
const std::vector<glm::vec2>& CutOutline(Cut cut);

/// The distance from the point to a closed outline: negative inside it.
float SignedDistance(std::span<const glm::vec2> outline, glm::vec2 point);

}  // namespace Pelmar::Tools
