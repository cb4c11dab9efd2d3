/*
 * Sorts a pack's gems into owned and locked ones.
 */
#include "app/game/modes/GemsForCreativeShop.hpp"

#include <set>

#include "app/data/database/VorlinDB.hpp"
#include "gems/catalogue/GemInfos.hpp"

namespace Pelmar::Vorlin {

GemsForCreativeShop GemsForCreativeShop::FromPack(Gems::PACK pack) {
    const std::vector<std::string> ids = VorlinDB::GetUnlockedGemIds();
    // A set, since each gem of the pack is looked up in it.
    const std::set<std::string> owned(ids.begin(), ids.end());
    GemsForCreativeShop gems;
    // Walking the pack in order keeps each list in that order.
    for (const Gems::GemInfos* gem : Gems::PackExtensions::Gems(pack)) {
        (owned.contains(gem->key) ? gems.unlockedGems : gems.lockedGems)[gem->shape].push_back(gem->key);
    }
    return gems;
}

}  // namespace Pelmar::Vorlin
