#pragma once

#include "engine/math/Vector.hpp"
#include "engine/scene/Component.hpp"

class b2Body;

namespace Pelmar::Engine {

/// Moves its object by a velocity, in world units (points) and degrees. The game may write the transform at any time,
/// and the body goes on from there. Bodies have no gravity, never collide, never sleep and need no interpolation.
class RigidBody final : public Component {
public:
    /// False while the component or its object is switched off; the body then stands still.
    bool IsSimulated() const { return IsRunning(); }
    /// A kinematic body keeps its velocity whatever pulls at it.
    void SetKinematic(bool kinematic) { kinematic_ = kinematic; }

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    float AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }

    /// Left alone, a body glides for its velocity divided by its drag.
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag) { linearDrag_ = drag; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }

    float Mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass; }
    /// The body is as hard to turn as a ring of this radius.
    void SetGyrationRadius(float radius) { gyrationRadius_ = radius; }

    /// A point of the body's own frame, which turns with the object but ignores its scale.
    Vec2 ToWorld(Vec2 bodyPoint) const;

    /// A force acts from one physics step to the next, so add a lasting one in every `OnPhysicsStep`.
    void AddForce(Vec2 force) { added_.force += force; }
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class SpringJoint;

    struct Load {
        Vec2 force{0, 0};
        float torque = 0;
    };

    void HoldForces();
    void ReadTransform();
    void WriteTransform();

    Vec2 velocity_{0, 0};
    float angularVelocity_ = 0;
    float linearDrag_ = 0;
    float angularDrag_ = 0;
    float mass_ = 1;
    float gyrationRadius_ = 20;
    bool kinematic_ = false;
    Load added_;
    Load held_;
    b2Body* body_ = nullptr;  // owned by the solver, while the component runs
    Vec2 readPosition_{0, 0};
    float readAngle_ = 0;
};

}  // namespace Pelmar::Engine
