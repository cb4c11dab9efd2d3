#pragma once

#include <vector>

#include "engine/interface/controls/SnapList.hpp"

namespace Pelmar::Vorlin {

/// A wheel of the birth-date picker. It ticks as its items pass, and fades them towards its ends.
class DirectionnalScroller : public Engine::SnapList {
public:
    /// Moves `count` items on, without a sound. After the next arrangement the wheel starts to tick.
    void Advance(int count, float step);
    void InitDayItems() { initialize_ = true; }
    void ForceLayoutUpdate() { LoopItems(); }

private:
    void ArrangeItems() override;
    void OnUpdate() override;

    struct ItemDistance {
        float distance;
        const Engine::LayoutRect* item;
    };

    bool initialize_ = false;
    bool playVFX_ = false;
    /// Kept from frame to frame, so that fading the items allocates nothing.
    std::vector<ItemDistance> byDistance_;
};

class DayDirectionnalScroller final : public DirectionnalScroller {
public:
    int GetDaySelected() const;
};

class MonthDirectionnalScroller final : public DirectionnalScroller {
public:
    /// January is 1.
    int GetMonthSelected() const;
};

}  // namespace Pelmar::Vorlin
