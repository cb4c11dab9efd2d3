#include "engine/graphics/ChangedParts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pelmar::Engine {
namespace {

float AreaOf(const Rect& rect) {
    return rect.width * rect.height;
}

}  // namespace

ChangedParts ChangedParts::Everything() {
    ChangedParts everything;
    everything.everything_ = true;
    return everything;
}

void ChangedParts::Add(const Rect& part) {
    if (everything_) return;
    // Where a draw has no sensible bounds, it could be anywhere.
    if (!std::isfinite(part.x) || !std::isfinite(part.y) || !std::isfinite(part.width) || !std::isfinite(part.height)) {
        return AddEverything();
    }
    Rect added = IntersectionOf(part, kWholeTarget);
    if (!(added.width > 0 && added.height > 0)) return;
    // A merged part may reach one that the smaller missed, so the search starts again.
    for (std::size_t index = 0; index < count_;) {
        if (!parts_[index].Overlaps(added)) {
            ++index;
            continue;
        }
        added = UnionOf(added, parts_[index]);
        parts_[index] = parts_[--count_];
        index = 0;
    }
    parts_[count_++] = added;
    if (count_ > kMaxParts) MergeCheapestPair();
    if (!everything_ && Share() >= kMostOfTheTarget) AddEverything();
}

void ChangedParts::MergeCheapestPair() {
    std::size_t first = 0, second = 1;
    float leastGrowth = std::numeric_limits<float>::infinity();
    for (std::size_t a = 0; a < count_; ++a) {
        for (std::size_t b = a + 1; b < count_; ++b) {
            const float growth = AreaOf(UnionOf(parts_[a], parts_[b])) - AreaOf(parts_[a]) - AreaOf(parts_[b]);
            if (growth < leastGrowth) {
                leastGrowth = growth;
                first = a;
                second = b;
            }
        }
    }
    const Rect merged = UnionOf(parts_[first], parts_[second]);
    // The later one first, so that the other keeps its place until it goes too.
    parts_[second] = parts_[--count_];
    parts_[first] = parts_[--count_];
    Add(merged);
}

float ChangedParts::Share() const {
    if (everything_) return 1;
    float area = 0;
    for (const Rect& part : Parts()) area += AreaOf(part);
    return std::min(area / AreaOf(kWholeTarget), 1.f);
}

}  // namespace Pelmar::Engine
