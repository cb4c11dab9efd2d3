/*
 * Runs particle systems through simulated time and checks how many particles live, when the end is
 * reported and where a shape emits. A system counts as stopped only when its children have run out
 * too.
 */
#include "engine/graphics/Mesh.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/particles/ShapeSampling.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

using ParticleSystemTest = Testing::RuntimeTest;

TEST_F(ParticleSystemTest, ReportsItsEndOnceAfterItsChildrensLastParticle) {
    auto& parent = SceneObject::Create("parent").AddComponent<ParticleSystem>();
    parent.main.loop = false;
    parent.main.duration = 0.5f;
    // The second burst fires at 0.2 and 0.3 seconds, both within the duration, so 7 + 2 = 9
    // particles are born.
    parent.emission.bursts = {{.time = 0, .count = 7}, {.time = 0.2f, .count = 1, .cycles = 2, .interval = 0.1f}};
    auto& child = parent.Owner().AddChild("child").AddComponent<ParticleSystem>();
    child.emission.rateOverTime = 20;
    int stops = 0;
    parent.Stopped.Subscribe([&] { ++stops; });

    Advance(0.9f);
    EXPECT_EQ(parent.ParticleCount(), 9u);
    Advance(2);
    EXPECT_FALSE(parent.IsPlaying());
    // About 20 alive at 20 a second means that each lives about one second. The child loops, so it
    // goes on after its parent has finished.
    EXPECT_NEAR(static_cast<double>(child.ParticleCount()), 20, 1);

    parent.Stop();
    Advance(0.9f);
    // Stop ends the child's emission too, but its youngest particles are 0.9 seconds old and still
    // hold the report back.
    EXPECT_EQ(stops, 0);
    Advance(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, SwitchingOffClearsItAndSwitchingOnPlaysOnlyWhenAsked) {
    auto& system = SceneObject::Create("system").AddComponent<ParticleSystem>();
    system.emission.rateOverTime = 1000;
    system.main.maxParticles = 30;
    Advance(0.2f);
    // In 0.2 seconds about 200 particles would be born; the limit stops them at 30.
    EXPECT_EQ(system.ParticleCount(), 30u);

    for (const bool playOnEnable : {true, false}) {
        system.main.playOnEnable = playOnEnable;
        system.Owner().SetActive(false);
        EXPECT_FALSE(system.IsAlive());
        system.Owner().SetActive(true);
        EXPECT_EQ(system.IsEmitting(), playOnEnable);
    }
}

TEST_F(ParticleSystemTest, AMeshShapeEmitsFromItsScaledOutline) {
    const Particles::Shape diamond{
        .type = Particles::Shape::Type::MeshOutline,
        .mesh = Mesh::Create({{{0, 0}}, {{1, 0}}, {{0, 1}}, {{-1, 0}}, {{0, -1}}}, {0, 1, 2}),
        .scale = {10, 10},
    };
    for (int sample = 0; sample < 50; ++sample) {
        const Vec2 point = Particles::Sample(diamond).position;
        // The four outer vertices give a diamond on which |x| + |y| is 10 after scaling. The edges
        // of the one triangle, 0, 1, 2, would also give points such as {5, 0}, where the sum is 5.
        EXPECT_NEAR(std::abs(point.x) + std::abs(point.y), 10, 1e-3f);
    }
}

}  // namespace
}  // namespace Pelmar::Engine
