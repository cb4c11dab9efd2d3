/*
 * Turns the words of a drawing line into outlines. ReadFigures takes the figures one after another
 * through ReadFigure, which hands splines to ReadSpline and centred figures to ReadCentred, and
 * calls itself for the curve under a band. All of them consume the same Words, so the order of the
 * reads is the grammar.
 */
#include "pictures/drawing/Figures.hpp"

namespace Pelmar::Tools::Pictures {
namespace {

Polyline ReadSpline(Words& words, bool closed, bool allCorners, bool completeHalves) {
    std::vector<Curves::Knot> knots = words.Knots();
    for (Curves::Knot& knot : knots) knot.corner |= allCorners;
    // The half is walked back without its two ends, which lie on the axis and would otherwise
    // appear twice: knots A, B, C, D gain the mirrored C and B.
    if (closed && completeHalves && knots.front().point.x == 0 && knots.back().point.x == 0) {
        for (std::size_t i = knots.size() - 2; i > 0; --i)
            knots.push_back({knots[i].point * Vec(-1, 1), knots[i].corner});
    }
    return Curves::Spline(knots, closed);
}

/// The figures that start with their centre, or their base.
Polyline ReadCentred(Words& words, const std::string& kind) {
    const Vec centre = words.Point();
    if (kind == "petal") {
        const Vec tip = words.Point();
        const float width = words.Number();
        return Curves::Petal(centre, tip, width, words.NumberOr(0.5F));
    }
    // Each kind returns before the next number is read, so a circle takes one number after its
    // centre, and an oval two with an optional turn in degrees.
    const float first = words.Number();
    if (kind == "circle") return Curves::Circle(centre, first);
    if (kind == "heart") return Curves::Heart(centre, first);
    const float second = words.Number();
    if (kind == "oval") return Curves::Oval(centre, {first, second}, words.NumberOr(0) * kDegree);
    if (kind == "box") return Curves::RoundedBox(centre, {first, second}, words.NumberOr(0));
    const float third = words.Number();
    if (kind == "star") return Curves::Star(centre, first, second, static_cast<int>(third));
    if (kind == "arc") return Curves::Arc(centre, first, first, second * kDegree, third * kDegree);
    if (kind == "spiral") return Curves::Arc(centre, first, second, third * kDegree, words.Number() * kDegree);
    words.Fail("unknown figure \"" + kind + "\"");
}

Polyline ReadFigure(Words& words, bool completeHalves) {
    if (words.AtPoint()) return ReadSpline(words, false, false, false);
    const std::string kind = words.Word();
    if (kind == "blob" || kind == "poly") return ReadSpline(words, true, kind == "poly", completeHalves);
    if (kind != "band") return ReadCentred(words, kind);
    const float startWidth = words.Number();
    const float endWidth = words.NumberOr(startWidth);
    // The curve under a band is taken as written; its halves are not completed.
    return Curves::Band(ReadFigure(words, false), startWidth, endWidth);
}

}  // namespace

Shape ReadFigures(Words& words, const Frame& frame, bool completeHalves) {
    Shape shape;
    shape.parts.push_back(frame(ReadFigure(words, completeHalves)));
    while (!words.Done()) {
        const bool hole = words.Accept("-");
        if (!hole && !words.Accept("+")) words.Fail("expected + or - before \"" + words.Word() + "\"");
        (hole ? shape.holes : shape.parts).push_back(frame(ReadFigure(words, completeHalves)));
    }
    return shape;
}

}  // namespace Pelmar::Tools::Pictures
