#pragma once

#include <string_view>

#include "engine/culture/DateTime.hpp"

namespace Pelmar::Gems {
class GemInfos;
}

namespace Pelmar::Vorlin {

/// One gem of the collection.
struct GemItemData {
    /// `date` is a save-database date; any other text, such as the empty one of a locked gem, gives 1 January 1970.
    GemItemData(const Gems::GemInfos& infos, int position, bool unlocked, bool fresh, std::string_view date);

    const Gems::GemInfos* gemInfos;
    bool isUnlocked;
    /// The collection shows it for the first time.
    bool isNew;
    Engine::DateTime unlockedDate;
    /// Among the gems of its shape in catalogue order, from 1.
    int index;
};

}  // namespace Pelmar::Vorlin
