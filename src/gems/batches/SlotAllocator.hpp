#pragma once

#include <vector>

#include "engine/runtime/Log.hpp"

namespace Pelmar::Gems {

/// Hands out the numbers below a capacity in constant time, the last one given back first. A slot never moves.
class SlotAllocator {
public:
    explicit SlotAllocator(int capacity) : used_(capacity) { freed_.reserve(capacity); }

    int Capacity() const { return static_cast<int>(used_.size()); }
    int UsedCount() const { return highWaterMark_ - static_cast<int>(freed_.size()); }
    /// No slot at or above this one is in use.
    int HighWaterMark() const { return highWaterMark_; }
    bool IsUsed(int slot) const { return used_[slot]; }

    /// There must be a free slot.
    int Take() {
        const int slot = freed_.empty() ? highWaterMark_++ : freed_.back();
        if (!freed_.empty()) freed_.pop_back();
        used_.at(slot) = true;
        return slot;
    }

    void GiveBack(int slot) {
        if (!Log::Assert(IsUsed(slot), "The sprite slot {} is not in use", slot)) return;
        used_[slot] = false;
        if (slot + 1 == highWaterMark_) {
            --highWaterMark_;
        } else {
            freed_.push_back(slot);
        }
    }

private:
    std::vector<bool> used_;
    std::vector<int> freed_;
    int highWaterMark_ = 0;
};

}  // namespace Pelmar::Gems
