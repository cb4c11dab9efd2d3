/*
 * Gives packs their names and lists their gems, whole or grouped by shape, as pointers to the
 * entries that `GemDB` owns.
 */
#include "gems/catalogue/Pack.hpp"

#include <algorithm>

#include "gems/catalogue/GemDB.hpp"

namespace Pelmar::Gems {

std::string_view PackName(PACK pack) {
    // Indexed by the value of `PACK`, so both lists must keep the same order.
    constexpr std::string_view kNames[] = {"vorlin",        "vorlinSpecial", "kalder",
                                           "kalderSpecial", "orvekWhite",    "orvekBlack"};
    return kNames[static_cast<int>(pack)];
}

std::vector<const GemInfos*> PackExtensions::Gems(PACK pack) {
    return GemDB::Instance().GemsInPack(pack);
}

PackExtensions::ShapeGroups PackExtensions::PerShape(PACK pack) {
    ShapeGroups groups;
    for (const GemInfos* gem : Gems(pack)) {
        auto group = std::ranges::find(groups, gem->shape, &ShapeGroups::value_type::first);
        // Inserting may move the groups, so `group` takes the iterator that `insert` returns.
        if (group == groups.end()) group = groups.insert(group, {gem->shape, {}});
        group->second.push_back(gem);
    }
    return groups;
}

}  // namespace Pelmar::Gems
