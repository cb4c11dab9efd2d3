#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.hpp"

namespace Pelmar::Engine {

/// A way through the plane whose start is given last, as a tween learns it only when it first plays:
/// `Path().CurveTo(bend, bend, slot)`.
class Path {
public:
    /// `resolution` is the number of samples that measure each curve.
    explicit Path(int resolution = 10);
    /// Straight from each point to the next.
    static Path Through(std::span<const Vec2> points);

    Path& LineTo(Vec2 end);
    /// A cubic Bezier segment.
    Path& CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);

    /// Fixes the start and measures the path.
    void StartAt(Vec2 start);
    /// The point at a fraction of the length, clamped to the two ends.
    Vec2 PointAt(float fraction) const;

private:
    struct Segment {
        Vec2 end;
        bool curved = false;
        Vec2 firstControl{0, 0};
        Vec2 secondControl{0, 0};
    };
    struct Sample {
        float distance;
        float parameter;  ///< the segment's index plus the place within it
    };

    Vec2 Evaluate(float parameter) const;

    int resolution_;
    Vec2 start_{0, 0};
    std::vector<Segment> segments_;
    std::vector<Sample> samples_;
};

}  // namespace Pelmar::Engine
