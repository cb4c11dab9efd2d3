#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.hpp"

namespace Pelmar::Gems {

/// Where a gem flashes as it turns.
struct SparkleInfos {
    /// By frame, at the gem's reference size; none on a frame without a sparkle.
    std::vector<std::optional<Vec2>> Frames;

    bool HasSparkle() const { return !Frames.empty(); }

    /// The sparkle of frame k shows from k - 0.25 up to k + 0.25.
    std::optional<Vec2> IsSparkleOnFrame(float frame) const {
        const Vec2* position = SparkleOnFrame(frame);
        return position ? std::optional(*position) : std::nullopt;
    }
    /// The same without a copy, for the loop over every gem; none when no sparkle shows.
    const Vec2* SparkleOnFrame(float frame) const {
        if (frame < 0) return nullptr;
        const float shifted = frame + 0.25f;
        const auto index = static_cast<unsigned>(shifted);
        if (index >= Frames.size() || shifted - static_cast<float>(index) >= 0.5f || !Frames[index]) return nullptr;
        return &*Frames[index];
    }
};

}  // namespace Pelmar::Gems
