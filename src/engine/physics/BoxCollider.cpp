/*
 * Finds the box under a point by scanning a list, shared through the runtime, that colliders join
 * when enabled and leave when disabled.
 */
#include "engine/physics/BoxCollider.hpp"

#include <utility>
#include <vector>

#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Transform.hpp"

namespace Pelmar::Engine {
namespace {

struct RunningColliders {
    std::vector<BoxCollider*> all;
};

// Pairs compare by their first member, then their second. Depth 1 gives -1 and beats depth 2,
// which gives -2, whatever the nesting.
std::pair<float, int> Frontness(const BoxCollider& collider) {
    int nesting = 0;
    for (const Transform* above = collider.GetTransform().Parent(); above; above = above->Parent()) ++nesting;
    return {-collider.depth, nesting};
}

}  // namespace

BoxCollider* BoxCollider::OverlapPoint(Vec2 worldPoint) {
    BoxCollider* front = nullptr;
    for (BoxCollider* collider : Runtime::Get<RunningColliders>().all) {
        // On a tie the later entry wins, and OnEnable appends, so that is the one enabled last.
        if (collider->Contains(worldPoint) && (!front || Frontness(*collider) >= Frontness(*front))) front = collider;
    }
    return front;
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    const Vec2 scale = GetTransform().WorldScale();
    if (scale.x == 0 || scale.y == 0) return false;
    return Rect::FromCenter(offset, size).Contains(GetTransform().ToLocal(worldPoint));
}

void BoxCollider::OnEnable() {
    Runtime::Get<RunningColliders>().all.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Runtime::Get<RunningColliders>().all, this);
}

}  // namespace Pelmar::Engine
