/*
 * Builds a path from lines and Bezier curves and finds points on it by distance travelled.
 * Segments are added first, `StartAt` then samples their lengths, and `PointAt` searches those
 * samples.
 */
#include "engine/tweens/Path.hpp"

#include <algorithm>

namespace Pelmar::Engine {

// At least one sample per curve, or `StartAt` would leave curves unmeasured.
Path::Path(int resolution) : resolution_(std::max(resolution, 1)) {}

Path Path::Through(std::span<const Vec2> points) {
    Path path;
    for (const Vec2 point : points) path.LineTo(point);
    return path;
}

Path& Path::LineTo(Vec2 end) {
    segments_.push_back({end});
    return *this;
}

Path& Path::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    segments_.push_back({end, true, firstControl, secondControl});
    return *this;
}

void Path::StartAt(Vec2 start) {
    start_ = start;
    samples_.reserve(segments_.size() * resolution_ + 1);
    // Starting afresh lets a second call replace the old measurements.
    samples_.assign(1, {0, 0});
    Vec2 previous = start;
    for (std::size_t segment = 0; segment < segments_.size(); ++segment) {
        const int count = segments_[segment].curved ? resolution_ : 1;
        for (int sample = 1; sample <= count; ++sample) {
            const float parameter = segment + static_cast<float>(sample) / count;
            const Vec2 point = Evaluate(parameter);
            samples_.push_back({samples_.back().distance + Distance(previous, point), parameter});
            previous = point;
        }
    }
}

Vec2 Path::PointAt(float fraction) const {
    // Without segments, or before `StartAt`, there is nothing to search.
    if (samples_.size() < 2 || fraction <= 0) return start_;
    const float distance = fraction * samples_.back().distance;
    const auto after = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
    // No sample lies beyond the full length, so a fraction of 1 or more gives the exact end.
    if (after == samples_.end()) return segments_.back().end;

    const Sample& before = *(after - 1);
    // At distance 11, between samples at 10 and 14 with parameters 1.2 and 1.3, the parameter is
    // 1.225. This evens out the speed along a curve.
    return Evaluate(Lerp(before.parameter, after->parameter, InverseLerp(before.distance, after->distance, distance)));
}

Vec2 Path::Evaluate(float parameter) const {
    // The path's final parameter equals the number of segments, so it is held to the last one,
    // where t becomes 1. Needs at least one segment.
    const std::size_t index = std::min(static_cast<std::size_t>(parameter), segments_.size() - 1);
    const Segment& segment = segments_[index];
    const Vec2 start = index == 0 ? start_ : segments_[index - 1].end;
    const float t = parameter - index;
    if (!segment.curved) return Lerp(start, segment.end, t);

    const float u = 1 - t;
    return start * (u * u * u) + segment.firstControl * (3 * u * u * t) + segment.secondControl * (3 * u * t * t) +
           segment.end * (t * t * t);
}

}  // namespace Pelmar::Engine
