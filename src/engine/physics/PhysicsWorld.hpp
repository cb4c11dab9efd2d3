#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Object.hpp"

class b2World;

namespace Pelmar::Engine {

class RigidBody;
class SpringJoint;

/// Moves the rigid bodies; for the physics components alone. Forces are gathered at each physics step, but the bodies
/// advance by each frame's own time: they move evenly at any frame rate with nothing to interpolate, and a transform
/// always is where its body is.
class PhysicsWorld final : public Object {
public:
    /// The solver moves a body 2 metres a step at most, which at this scale is 25,000 points a second.
    static constexpr float kPointsPerMeter = 250;

    static PhysicsWorld& Current();

    PhysicsWorld();
    ~PhysicsWorld() override;

private:
    friend class RigidBody;
    friend class SpringJoint;

    void Advance(float seconds);

    std::unique_ptr<b2World> solver_;
    std::vector<RigidBody*> bodies_;
    std::vector<SpringJoint*> joints_;
};

}  // namespace Pelmar::Engine
