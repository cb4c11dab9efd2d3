#pragma once

#include <box2d/b2_math.h>

#include "engine/math/Vector.hpp"
#include "engine/physics/PhysicsWorld.hpp"

// Between the scene's points and the solver's metres.
namespace Pelmar::Engine {

inline b2Vec2 ToMeters(Vec2 points) {
    return {points.x / PhysicsWorld::kPointsPerMeter, points.y / PhysicsWorld::kPointsPerMeter};
}

inline Vec2 FromMeters(b2Vec2 meters) {
    return Vec2{meters.x, meters.y} * PhysicsWorld::kPointsPerMeter;
}

}  // namespace Pelmar::Engine
