/*
 * Keeps a body's state in points and degrees and lends it to the solver for each frame's steps.
 * Forces gather in one load, which HoldForces moves to a second at a physics step; ReadTransform
 * then applies that held load in every frame until the next.
 */
#include "engine/physics/RigidBody.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <utility>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/SolverUnits.hpp"
#include "engine/scene/Transform.hpp"

namespace Pelmar::Engine {

Vec2 RigidBody::ToWorld(Vec2 bodyPoint) const {
    return GetTransform().Position() + Rotated(bodyPoint, GetTransform().Angle());
}

void RigidBody::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    const Vec2 arm = worldPoint - GetTransform().Position();
    added_.force += force;
    // An arm of {2, 0} and a force of {0, 3} give a torque of 6, which turns the body from x
    // towards y.
    added_.torque += arm.x * force.y - arm.y * force.x;
}

void RigidBody::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Current();
    const b2BodyDef definition;
    body_ = world.solver_->CreateBody(&definition);
    world.bodies_.push_back(this);
}

void RigidBody::OnDisable() {
    PhysicsWorld& world = PhysicsWorld::Current();
    std::erase(world.bodies_, this);
    // The null pointer also tells SpringJoint::Connect that this body cannot be joined for now.
    world.solver_->DestroyBody(std::exchange(body_, nullptr));
    added_ = held_ = {};
}

void RigidBody::HoldForces() {
    held_ = std::exchange(added_, {});
}

void RigidBody::ReadTransform() {
    constexpr float kSquareMeter = PhysicsWorld::kPointsPerMeter * PhysicsWorld::kPointsPerMeter;
    readPosition_ = GetTransform().Position();
    readAngle_ = GetTransform().Angle();

    // The type is set before the mass and the forces, since the solver takes those only for a
    // dynamic body.
    body_->SetType(kinematic_ ? b2_kinematicBody : b2_dynamicBody);
    const b2MassData mass{mass_, {0, 0}, mass_ * gyrationRadius_ * gyrationRadius_ / kSquareMeter};
    body_->SetMassData(&mass);
    body_->SetTransform(ToMeters(readPosition_), readAngle_ * kRadiansPerDegree);
    body_->SetLinearVelocity(ToMeters(velocity_));
    body_->SetAngularVelocity(angularVelocity_ * kRadiansPerDegree);
    body_->SetLinearDamping(linearDrag_);
    body_->SetAngularDamping(angularDrag_);
    body_->ApplyForceToCenter(ToMeters(held_.force), true);
    // A torque holds two lengths, the arm's and the force's, so it is divided by the scale twice.
    body_->ApplyTorque(held_.torque / kSquareMeter, true);
}

void RigidBody::WriteTransform() {
    constexpr float kRestSpeed = 0.01f;  // points a second; drag alone never quite stops a body
    velocity_ = FromMeters(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity() * kDegreesPerRadian;
    if (Length(velocity_) < kRestSpeed) velocity_ = {0, 0};

    // Only real movement is written, so that a body at rest neither drifts by rounding nor marks its transform changed.
    const Vec2 moved = FromMeters(body_->GetPosition() - ToMeters(readPosition_));
    // The start angle goes through the same conversion as in ReadTransform, so its rounding
    // cancels out.
    const float turned = (body_->GetAngle() - readAngle_ * kRadiansPerDegree) * kDegreesPerRadian;
    if (moved != Vec2{0, 0}) GetTransform().SetPosition(readPosition_ + moved);
    if (angularVelocity_ != 0) GetTransform().SetAngle(readAngle_ + turned);
}

}  // namespace Pelmar::Engine
