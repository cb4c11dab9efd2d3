#pragma once

#include "engine/math/Vector.hpp"
#include "engine/scene/Component.hpp"

class b2Joint;

namespace Pelmar::Engine {

class RigidBody;

/// A damped spring from the rigid body on its own object to another. It is slack while either is gone or not simulated.
class SpringJoint final : public Component {
public:
    Handle<RigidBody> connectedBody;
    /// The spring's ends, each in its body's own frame.
    Vec2 anchor{0, 0};
    Vec2 connectedAnchor{0, 0};
    /// The length at rest, in world units.
    float distance = 0;
    /// Swings a second.
    float frequency = 1;
    /// 0 swings for ever; 1 just settles without a swing.
    float dampingRatio = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // The solver's joint lasts only for one frame's steps, so it never outlives a body or misses a change of a field.
    void Connect();
    void Disconnect();

    b2Joint* joint_ = nullptr;
};

}  // namespace Pelmar::Engine
