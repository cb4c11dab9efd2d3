/*
 * Computes world placements lazily and keeps the sibling lists in step with the parent pointers.
 * The setters change the local values and call `MarkMoved`; a later read goes through `World` to
 * `Check`, which brings the ancestors up to date first and then rebuilds this placement if needed.
 * World setters convert into the parent's space and go through the local ones. Roots share the
 * current scene's list, so `Siblings` is valid with or without a parent.
 */
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/runtime/Log.hpp"
#include "engine/runtime/Pool.hpp"
#include "engine/scene/Scene.hpp"

namespace Pelmar::Engine {
namespace {

constexpr float kFullTurnDegrees = 360;

Pool& Transforms() {
    // Never destroyed: a transform may outlive the statics.
    static Pool& pool = *new Pool(sizeof(Transform), alignof(Transform));
    return pool;
}

/// Under a mirrored parent, a child turns the other way.
float TurnDirection(Vec2 parentScale) {
    return parentScale.x * parentScale.y < 0 ? -1 : 1;
}

}  // namespace

void* Transform::operator new(std::size_t size) {
    // A derived class brings its own, as a layout rectangle does: the pool's slots hold a plain transform.
    if (size != sizeof(Transform)) throw std::bad_alloc();
    return Transforms().Take();
}

void Transform::operator delete(void* memory, std::size_t /*size*/) noexcept {
    Transforms().Give(memory);
}

void Transform::SetLocalPosition(Vec2 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void Transform::SetLocalAngle(float degrees) {
    // Wrapped before the comparison, so that 370 on a transform already at 10 counts as no move.
    const float angle = Wrap(degrees, kFullTurnDegrees);
    if (std::exchange(localAngle_, angle) == angle) return;
    localTurn_ = Affine::Turn(angle);
    MarkMoved();
}

void Transform::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Transform::SetAngle(float degrees) {
    // Undoes the sum in `Check`: under a mirrored parent at 350, a wanted 330 gives (330 - 350) *
    // -1 = 20.
    SetLocalAngle(parent_ ? (degrees - parent_->Angle()) * TurnDirection(parent_->WorldScale()) : degrees);
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == parent_) return;
    // A cycle would leave `IsWithin` and `World` climbing for ever.
    if (!Log::Assert(!parent || !parent->IsWithin(*this), "'{}' cannot go under itself", Owner().Name())) return;

    // Read while the old parent still applies.
    const WorldPlacement before = keep == Keep::World ? World() : WorldPlacement{};
    // `Siblings` depends on `parent_`, so the old list must be left before the assignment and the
    // new one joined after it.
    LeaveSiblings();
    parent_ = parent;
    Siblings().push_back(this);
    // Versions are counted per transform, so the new parent's may happen to equal
    // `parentVersion_`; only the mark makes a rebuild certain.
    MarkMoved();
    OnReparented(keep);

    if (keep == Keep::World) {
        const Vec2 outer = parent ? parent->WorldScale() : Vec2{1, 1};
        // World scale 2 under a parent of scale 4 becomes local 0.5. With a zero axis there is
        // nothing to divide by, and the local scale stays.
        if (outer.x != 0 && outer.y != 0) SetLocalScale(before.scale / outer);
        SetAngle(before.angle);
        SetPosition(before.matrix.origin);
    }
    Owner().UpdateActiveInHierarchy();
    if (Owner().leaving_ != (parent_ && parent_->Owner().leaving_)) Scene::Current().Reparented(Owner());
}

bool Transform::IsWithin(const Transform& ancestor) const {
    for (const Transform* transform = this; transform; transform = transform->parent_) {
        if (transform == &ancestor) return true;
    }
    return false;
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    LeaveSiblings();
    auto& siblings = Siblings();
    // The index counts without this transform: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::Check() const {
    static const WorldPlacement kRoot;
    const WorldPlacement& outer = parent_ ? parent_->World() : kRoot;
    if (stale_ || outer.version != parentVersion_) {
        world_.matrix = outer.matrix * Affine::Placement(localPosition_, localTurn_, localScale_);
        world_.scale = outer.scale * localScale_;
        const float direction = TurnDirection(outer.scale);
        // With the parent at 350 and a local 20, this gives 10, or 330 if the parent is mirrored.
        world_.angle = Wrap(outer.angle + localAngle_ * direction, kFullTurnDegrees);
        world_.turn = Rotated(outer.turn, Vec2{localTurn_.x, localTurn_.y * direction});
        // Tells the children, which compare it with their `parentVersion_`, that they are out of
        // date.
        ++world_.version;
        parentVersion_ = outer.version;
        stale_ = false;
    }
    // Set even when nothing was rebuilt, so that further reads skip the walk until something moves
    // again.
    checkedAt_ = movesSoFar_;
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : Scene::Current().roots_;
}

void Transform::LeaveSiblings() {
    // From the back: what is re-parented has usually just been made.
    auto& siblings = Siblings();
    // `base()` points one past the element found, hence the - 1. The transform must be in the
    // list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

}  // namespace Pelmar::Engine
