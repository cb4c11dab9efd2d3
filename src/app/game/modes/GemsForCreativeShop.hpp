#pragma once

#include <map>
#include <string>
#include <vector>

#include "gems/catalogue/Pack.hpp"

namespace Pelmar::Vorlin {

/// A pack's gem ids by shape name and in catalogue order, split by whether the player owns them.
struct GemsForCreativeShop {
    static GemsForCreativeShop FromPack(Gems::PACK pack);

    std::map<std::string, std::vector<std::string>> lockedGems;
    std::map<std::string, std::vector<std::string>> unlockedGems;
};

}  // namespace Pelmar::Vorlin
