#pragma once

#include "engine/math/Vector.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// A rectangle that a point query can find. It follows its transform at once, and stops no body.
class BoxCollider final : public Component {
public:
    /// The front-most running collider over the point, or none: the lowest `depth`; of equal ones, the one nested
    /// deepest in the hierarchy, so a child comes before its parent; and then the one enabled last.
    [[nodiscard]] static BoxCollider* OverlapPoint(Vec2 worldPoint);

    bool Contains(Vec2 worldPoint) const;

    /// The size and the centre, in the object's own space.
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    float depth = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Pelmar::Engine
