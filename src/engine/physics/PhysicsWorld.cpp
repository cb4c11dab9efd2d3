/*
 * Steps the Box2D solver once a frame for the registered bodies and joints. Each frame copies the
 * components' state into the solver, runs the steps and copies the result back, so the solver
 * keeps nothing the components rely on.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <box2d/b2_world.h>

#include <cmath>

#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"

namespace Pelmar::Engine {

PhysicsWorld& PhysicsWorld::Current() {
    return Runtime::Get<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : solver_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    solver_->SetAllowSleeping(false);
    solver_->SetAutoClearForces(false);
    Runtime::On(Phase::Physics).Subscribe(*this, [this] {
        for (RigidBody* body : bodies_) body->HoldForces();
    });
    Runtime::On(Phase::Update).Subscribe(*this, [this] { Advance(Time::Delta()); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Advance(float seconds) {
    constexpr int kVelocityIterations = 8;
    constexpr int kPositionIterations = 3;
    if (bodies_.empty() || seconds <= 0) return;

    // Bodies go first: Connect works out its stiffness from the masses that ReadTransform sets.
    for (RigidBody* body : bodies_) body->ReadTransform();
    for (SpringJoint* joint : joints_) joint->Connect();
    // A frame of 2.5 physics steps is cut into 3 equal ones. Forces are cleared only after the
    // last, so they act throughout.
    const int steps = static_cast<int>(std::ceil(seconds / Time::kPhysicsStep));
    for (int step = 0; step < steps; ++step) {
        solver_->Step(seconds / static_cast<float>(steps), kVelocityIterations, kPositionIterations);
    }
    solver_->ClearForces();
    for (SpringJoint* joint : joints_) joint->Disconnect();
    for (RigidBody* body : bodies_) body->WriteTransform();
}

}  // namespace Pelmar::Engine
