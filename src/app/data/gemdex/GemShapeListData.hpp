#pragma once

#include <string>
#include <vector>

#include "app/data/gemdex/GemItemData.hpp"

namespace Pelmar::Vorlin {

/// The gems of one shape as the collection lists them: the new ones, the others from the latest unlocked, the locked.
class GemShapeListData {
public:
    GemShapeListData(std::string shape, std::vector<GemItemData> gemItemDatas);

    /// Negative when `a` comes first.
    static int CompareGemItemDatas(const GemItemData& a, const GemItemData& b);

    const std::string& Shape() const { return shape_; }
    const std::vector<GemItemData>& GemItemDatas() const { return gemItemDatas_; }
    int UnlockedCount() const { return unlockedCount_; }
    int NewUnlockedCount() const { return newUnlockedCount_; }

private:
    std::string shape_;
    std::vector<GemItemData> gemItemDatas_;
    int unlockedCount_ = 0;
    int newUnlockedCount_ = 0;
};

}  // namespace Pelmar::Vorlin
