/*
 * Ties two rigid bodies together with a Box2D distance joint that PhysicsWorld has made before a
 * frame's steps and destroyed after them. Enabling only adds the spring to the world's list.
 */
#include "engine/physics/SpringJoint.hpp"

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include <utility>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SolverUnits.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {

void SpringJoint::OnEnable() {
    PhysicsWorld::Current().joints_.push_back(this);
}

void SpringJoint::OnDisable() {
    std::erase(PhysicsWorld::Current().joints_, this);
}

void SpringJoint::Connect() {
    const RigidBody* own = Owner().GetComponent<RigidBody>();
    // The solver needs two different, existing bodies. Otherwise joint_ stays null and Disconnect
    // does nothing.
    if (!own || !own->body_ || !connectedBody || !connectedBody->body_ || connectedBody == own) return;

    b2DistanceJointDef spring;
    spring.bodyA = own->body_;
    spring.bodyB = connectedBody->body_;
    spring.localAnchorA = ToMeters(anchor);
    spring.localAnchorB = ToMeters(connectedAnchor);
    spring.length = distance / PhysicsWorld::kPointsPerMeter;
    // This takes the bodies' masses into account, so the frequency holds for light and heavy pairs
    // alike: two masses of 1 count as 0.5.
    b2LinearStiffness(spring.stiffness, spring.damping, frequency, dampingRatio, spring.bodyA, spring.bodyB);
    joint_ = PhysicsWorld::Current().solver_->CreateJoint(&spring);
}

void SpringJoint::Disconnect() {
    if (joint_) PhysicsWorld::Current().solver_->DestroyJoint(std::exchange(joint_, nullptr));
}

}  // namespace Pelmar::Engine
