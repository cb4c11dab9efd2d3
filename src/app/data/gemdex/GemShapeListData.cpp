/*
 * Sorts the gems of one shape once, at construction, and counts the unlocked and the new ones, so
 * that the getters only read stored results.
 */
#include "app/data/gemdex/GemShapeListData.hpp"

#include <algorithm>
#include <utility>

namespace Pelmar::Vorlin {

GemShapeListData::GemShapeListData(std::string shape, std::vector<GemItemData> gemItemDatas)
    : shape_(std::move(shape)), gemItemDatas_(std::move(gemItemDatas)) {
    // Stable, so that the locked gems keep the catalogue's order.
    std::ranges::stable_sort(gemItemDatas_, [](const auto& a, const auto& b) { return CompareGemItemDatas(a, b) < 0; });
    unlockedCount_ = static_cast<int>(std::ranges::count_if(gemItemDatas_, &GemItemData::isUnlocked));
    newUnlockedCount_ = static_cast<int>(std::ranges::count_if(gemItemDatas_, &GemItemData::isNew));
}

// Locked gems carry 1 January 1970 and so fall behind later dates. Equal dates give 0, which
// leaves their order to the stable sort.
int GemShapeListData::CompareGemItemDatas(const GemItemData& a, const GemItemData& b) {
    if (a.isNew != b.isNew) return a.isNew ? -1 : 1;
    if (a.unlockedDate == b.unlockedDate) return 0;
    return a.unlockedDate > b.unlockedDate ? -1 : 1;
}

}  // namespace Pelmar::Vorlin
