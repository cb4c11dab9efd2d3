#pragma once

#include <span>

#include "pictures/geometry/Plane.hpp"

// The curves that drawings are made of, as polylines. A closed one ends on its first point.
namespace Pelmar::Tools::Pictures::Curves {

struct Knot {
    Vec point;
    bool corner = false;
};

/// A smooth curve through the knots, which turns sharply only at corners.
Polyline Spline(std::span<const Knot> knots, bool closed);
/// Between two bearings; a spiral when the radii differ.
Polyline Arc(Vec centre, float fromRadius, float toRadius, float fromBearing, float toBearing);
Polyline Circle(Vec centre, float radius);
Polyline Oval(Vec centre, Vec radii, float bearing);
Polyline RoundedBox(Vec centre, Vec size, float cornerRadius);
Polyline Star(Vec centre, float outerRadius, float innerRadius, int points);
Polyline Heart(Vec centre, float radius);
/// A leaf or petal, widest at the fraction `belly` of its length. Past the middle, the belly rounds the tip.
Polyline Petal(Vec base, Vec tip, float width, float belly);
/// The outline of a round-ended brush stroke whose width changes evenly.
Polyline Band(const Polyline& spine, float startWidth, float endWidth);

}  // namespace Pelmar::Tools::Pictures::Curves
