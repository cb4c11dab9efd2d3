#pragma once

#include <climits>

#include "engine/math/Rect.hpp"
#include "engine/rendering/SortingLayer.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// An upright rectangle, centred on its object, that confines the renderers which are `VisibleInsideMask` and sorted
/// within its range. Where the ranges of two masks meet, the one enabled last holds.
class SpriteMask : public Component {
public:
    /// In local units.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    Rect WorldRect() const;

    /// Both ends are included. At first the range is everything.
    void SetRange(SortingKey back, SortingKey front);
    SortingKey Back() const { return back_; }
    SortingKey Front() const { return front_; }
    bool Covers(SortingKey key) const { return back_ <= key && key <= front_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 size_{0, 0};
    SortingKey back_{SortingLayer::Default, INT_MIN};
    SortingKey front_{SortingLayers::kTop, INT_MAX};
};

}  // namespace Pelmar::Engine
