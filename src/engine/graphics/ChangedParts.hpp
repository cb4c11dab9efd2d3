#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/math/Rect.hpp"

namespace Pelmar::Engine {

/// Where a picture may differ from the one before: a few rectangles of its target, in the target's coordinates, whose
/// corners are (-1, -1) and (1, 1). Rectangles that overlap are merged; when they grow too many, the two that merge
/// at the least cost. From half the target on, it is all of it, which is cheaper to draw whole.
class ChangedParts {
public:
    static constexpr Rect kWholeTarget{-1, -1, 2, 2};
    static constexpr std::size_t kMaxParts = 16;
    static constexpr float kMostOfTheTarget = 0.5f;

    /// Nothing has changed.
    ChangedParts() = default;
    static ChangedParts Everything();

    /// Whatever of `part` lies outside the target is left out.
    void Add(const Rect& part);
    void AddEverything() { *this = Everything(); }

    bool IsEverything() const { return everything_; }
    bool IsEmpty() const { return !everything_ && count_ == 0; }
    /// Empty for everything.
    std::span<const Rect> Parts() const { return {parts_.data(), everything_ ? 0 : count_}; }
    /// Of the target's area.
    float Share() const;

private:
    void MergeCheapestPair();

    std::array<Rect, kMaxParts + 1> parts_{};
    std::size_t count_ = 0;
    bool everything_ = false;
};

}  // namespace Pelmar::Engine
