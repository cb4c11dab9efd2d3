#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Curve.hpp"
#include "engine/math/Vector.hpp"
#include "engine/particles/Gradient.hpp"

namespace Pelmar::Engine {

class Mesh;

/// A number that each particle draws between two bounds, times a curve when there is one.
struct ValueSetting {
    float min = 0;
    float max = 0;
    std::optional<Curve> curve;

    ValueSetting(float constant = 0) : min(constant), max(constant) {}
    ValueSetting(float lower, float upper) : min(lower), max(upper) {}
    ValueSetting(Curve shape) : min(1), max(1), curve(std::move(shape)) {}

    /// `time` and `draw` run from 0 to 1.
    float Evaluate(float time, float draw) const { return Lerp(min, max, draw) * (curve ? curve->Evaluate(time) : 1); }
};

/// A colour for each particle. The modes with one colour or one gradient use the upper one.
struct ColorSetting {
    enum class Mode { OneColor, OneGradient, TwoColors, TwoGradients, RandomColor };

    Mode mode = Mode::OneColor;
    Color colorMin;
    Color colorMax;
    Gradient gradientMin;
    Gradient gradientMax;

    ColorSetting(Color color = Color::White()) : colorMax(color) {}
    ColorSetting(Color lower, Color upper) : mode(Mode::TwoColors), colorMin(lower), colorMax(upper) {}
    ColorSetting(Gradient gradient) : mode(Mode::OneGradient), gradientMax(std::move(gradient)) {}
    ColorSetting(Gradient lower, Gradient upper)
        : mode(Mode::TwoGradients), gradientMin(std::move(lower)), gradientMax(std::move(upper)) {}

    /// `time` and `draw` run from 0 to 1. A random colour is a point of the gradient, or of the way between the two
    /// colours when the gradient has no keys.
    Color Evaluate(float time, float draw) const;
};

/// Lengths are in the local units of the system's object, times in seconds and angles in degrees.
namespace Particles {

enum class Space {
    Local,  ///< particles move with their object
    World,  ///< particles stay where they were born, at the size that their object's scale gave them
};

struct Main {
    float duration = 1;
    bool loop = true;
    bool playOnEnable = true;
    Space space = Space::Local;
    int maxParticles = 500;
    ValueSetting startLifetime = 1;
    ValueSetting startSpeed = 0;
    ValueSetting startSize = 10;
    ValueSetting startAngle = 0;
    /// Degrees a second.
    ValueSetting spin = 0;
    ColorSetting startColor;
    Vec2 gravity{0, 0};
};

struct Burst {
    float time = 0;
    ValueSetting count = 0;
    int cycles = 1;
    float interval = 0.01f;
    float probability = 1;
};

struct Emission {
    /// Particles a second.
    ValueSetting rateOverTime = 0;
    std::vector<Burst> bursts;
};

/// Where particles are born. They leave a line or a box upwards, and the other shapes outwards.
struct Shape {
    enum class Type {
        Circle,       ///< between `innerRadius` (a fraction of the radius) and `radius`
        Line,         ///< horizontal, `radius` to each side
        Box,          ///< the inside of the unit square
        BoxOutline,   ///< its edges
        MeshOutline,  ///< the polygon through the vertices of `mesh`, less a first one at the origin
    };

    Type type = Type::Circle;
    float radius = 1;
    float innerRadius = 0;
    std::shared_ptr<const Mesh> mesh;
    Vec2 position{0, 0};
    float angle = 0;
    Vec2 scale{1, 1};
    /// Directions vary by up to this many degrees to each side.
    float spread = 0;
};

struct VelocityOverLifetime {
    bool enabled = false;
    ValueSetting x = 0;
    ValueSetting y = 0;
    /// Degrees a second about the system's origin.
    ValueSetting orbit = 0;
    /// Multiplies all motion.
    float speedModifier = 1;
};

struct LimitVelocity {
    bool enabled = false;
    float limit = 0;
    /// The excess speed decays at this rate, per second.
    float damping = 4;
};

/// Particles bounce on a horizontal floor.
struct Collision {
    bool enabled = false;
    float floor = 0;
    float bounce = 0.5f;
};

/// Each particle is followed by fading copies of itself.
struct Trails {
    bool enabled = false;
    float seconds = 0.15f;
    int copies = 5;
};

}  // namespace Particles
}  // namespace Pelmar::Engine
