/*
 * Filters the saved unlocked gems down to one pack, and counts them by building that same list.
 */
#include "app/data/gemdex/GemManagerExtensions.hpp"

#include <set>
#include <string_view>
#include <utility>

#include "app/data/database/VorlinDB.hpp"
#include "gems/catalogue/GemInfos.hpp"

namespace Pelmar::Vorlin::GemManagerExtensions {

std::vector<std::string> GetUnlockedIds(Gems::PACK pack) {
    std::set<std::string_view> unseen;
    for (const Gems::GemInfos* gem : Gems::PackExtensions::Gems(pack)) unseen.insert(gem->key);

    std::vector<std::string> ids;
    for (std::string& id : VorlinDB::GetUnlockedGemIds()) {
        // Erasing an id once it is matched drops repeats as well as ids of other packs: a, b, a
        // yields a, b.
        if (unseen.erase(id) > 0) ids.push_back(std::move(id));
    }
    return ids;
}

int GetUnlockedCount(Gems::PACK pack) {
    return static_cast<int>(GetUnlockedIds(pack).size());
}

}  // namespace Pelmar::Vorlin::GemManagerExtensions
