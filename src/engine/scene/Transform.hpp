#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Affine.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// What re-parenting leaves unchanged.
enum class Keep { Local, World };

/// An object's place in the plane and in the hierarchy. Depth is no part of it: drawing goes by layer and order.
/// Angles are in degrees, anticlockwise, and read back in [0, 360).
class Transform : public Component {
public:
    // Plain transforms come from a pool of their own, so that those of objects made together lie together: the pass
    // over a board's gems reads thousands of them. A derived class declares its own.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    Vec2 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec2 position);
    float LocalAngle() const { return localAngle_; }
    void SetLocalAngle(float degrees);
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    float Angle() const { return World().angle; }
    /// `TurnOf(Angle())`, but for rounding, kept so that turning by it needs no trigonometry.
    Vec2 WorldTurn() const { return World().turn; }
    void SetAngle(float degrees);
    /// The product of the scales up to the root, signs included.
    Vec2 WorldScale() const { return World().scale; }

    const Affine& LocalToWorld() const { return World().matrix; }
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().MapPoint(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().MapPoint(worldPoint); }

    /// True at first, and again whenever this transform or an ancestor has moved since `ClearChanged`.
    bool HasChanged() const { return World().version != clearedVersion_; }
    void ClearChanged() { clearedVersion_ = World().version; }
    /// Differs from its earlier values whenever the world placement may have; for caches that share a transform.
    std::uint32_t WorldVersion() const { return World().version; }

    Transform* Parent() const { return parent_; }
    /// Becomes the last child of `parent`, or a root. Nothing happens when `parent` is the parent already.
    void SetParent(Transform* parent, Keep keep = Keep::Local);
    /// Also true for the transform itself.
    bool IsWithin(const Transform& ancestor) const;

    /// Copy the list before re-parenting or adding children in a loop over it.
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

    /// Asks for the memory that a read of the placement touches, ahead of a pass that reads many transforms.
    void Prefetch() const {
        __builtin_prefetch(static_cast<const void*>(&parent_));
        __builtin_prefetch(static_cast<const void*>(&localPosition_));
        __builtin_prefetch(&stale_);
    }

    /// None for a plain transform.
    virtual LayoutRect* AsLayoutRect() { return nullptr; }

protected:
    /// The parent has just been replaced.
    virtual void OnReparented(Keep /*keep*/) {}

private:
    friend class Scene;

    struct WorldPlacement {
        Affine matrix;
        Vec2 scale{1, 1};
        float angle = 0;
        Vec2 turn{1, 0};
        std::uint32_t version = 0;
    };

    // A move only marks the transform that moved and counts itself in `movesSoFar_`: its descendants find out when
    // their placement is next read, which costs a walk up the hierarchy once after each move, but nothing for the
    // thousands of gems under a board that turns unless they are read, and only once each when they are.
    const WorldPlacement& World() const {
        if (checkedAt_ != movesSoFar_) Check();
        return world_;
    }
    void Check() const;
    void MarkMoved() {
        stale_ = true;
        ++movesSoFar_;
    }
    std::vector<Transform*>& Siblings() const;
    void LeaveSiblings();

    static inline std::uint64_t movesSoFar_ = 1;

    /// `world_.version` at the last `ClearChanged`; none at first, so that a new transform counts as changed.
    std::uint32_t clearedVersion_ = ~std::uint32_t{0};
    // What a read of the placement touches comes next, from `parent_` to `stale_`: 97 bytes, two or three lines.
    Transform* parent_ = nullptr;
    /// The value of `movesSoFar_` when `world_` was last known to be up to date; 0 before that.
    mutable std::uint64_t checkedAt_ = 0;
    mutable WorldPlacement world_;
    Vec2 localPosition_{0, 0};
    Vec2 localScale_{1, 1};
    float localAngle_ = 0;
    /// `Affine::Turn(localAngle_)`, so that a refresh needs no trigonometry.
    Vec2 localTurn_{1, 0};
    /// The parent's `world_.version` that `world_` was made from.
    mutable std::uint32_t parentVersion_ = 0;
    /// This transform's own place has changed since `world_` was made.
    mutable bool stale_ = true;
    std::vector<Transform*> children_;
};

}  // namespace Pelmar::Engine
