#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "gems/catalogue/Cut.hpp"
#include "gems/catalogue/Stones.hpp"

namespace Pelmar::Tools {

/// One gem of the game: a stone in a cut.
struct CatalogueGem {
    std::string id;  // such as "poire-026"
    Cut cut;
    const Stone* stone;
    glm::vec3 averageColor;  // sRGB from 0 to 1
    bool special;            // of the pack "vorlinSpecial", not "vorlin"
    int month, day;          // its birthday, both counted from 1
};

/// The 366 gems of the pack "vorlin", cut by cut, then the 12 special gems in the order of their levels. The versions
/// 001 to 024 are CommonStones() in every cut.
const std::vector<CatalogueGem>& Catalogue();

}  // namespace Pelmar::Tools
