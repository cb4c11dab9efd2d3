#pragma once

#include <string>
#include <vector>

#include "gems/catalogue/GemInfos.hpp"

namespace Pelmar::Gems {

/// Settings for working on the catalogue; the game itself reads none of them.
struct GemUtility {
    static GemUtility Build() { return {}; }

    std::string gemJSONPath = "Asset";
    std::string gemSpritesPath;
    float gemSizeReference = 73;
    std::vector<GemInfos> gemInfos;
    std::vector<std::string> shapes;
    std::vector<int> shapesCount;
    std::vector<bool> shapeStates;
};

}  // namespace Pelmar::Gems
