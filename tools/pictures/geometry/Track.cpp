/*
 * Measures a polyline by its running length, so that points, directions and turns can be asked for
 * by distance from the start.
 */
#include "pictures/geometry/Track.hpp"

#include <algorithm>
#include <utility>

namespace Pelmar::Tools::Pictures {

Track::Track(Polyline points) : points_(std::move(points)), distances_{0} {
    for (std::size_t i = 1; i < points_.size(); ++i) {
        distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
    }
    closed_ = Length() > 0 && glm::distance(points_.front(), points_.back()) < 1e-2F;
}

Vec Track::At(float distance) const {
    if (closed_) distance -= std::floor(distance / Length()) * Length();
    if (distance <= 0) return points_.front();
    if (distance >= Length()) return points_.back();
    // Taking the first entry beyond the distance skips repeated points and keeps the divisor
    // positive: with lengths 0, 4, 4, 10, a distance of 4 gives next 3 and t 0.
    const auto next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return glm::mix(points_[next - 1], points_[next], t);
}

Vec Track::Direction(float distance, float reach) const {
    const Vec chord = At(distance + reach) - At(distance - reach);
    return glm::length(chord) > 1e-5F ? glm::normalize(chord) : Vec(0, 1);
}

float Track::Bend(float distance, float reach) const {
    const Vec before = Direction(distance - reach / 2, reach / 2);
    const Vec after = Direction(distance + reach / 2, reach / 2);
    // Near an open end At stops at the end point, which would cut a chord short, so no bend is
    // reported.
    if (!closed_ && (distance < reach || distance > Length() - reach)) return 0;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(before, after), -1.0F, 1.0F));
}

}  // namespace Pelmar::Tools::Pictures
