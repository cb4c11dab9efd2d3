/*
 * Follows particle effects from the pool to the gem and back: taken from the manager, played on a
 * gem, stopped, and released once their last particle is gone. Time passes only through Step and
 * Advance, so each expected count belongs to a definite moment. Several tests hold effects through
 * handles, which turn empty when the object is destroyed, and so can tell a pooled effect from a
 * destroyed one.
 */
#include <gmock/gmock.h>

#include "gems/GemTest.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/effects/DropGemParticleSystem.hpp"
#include "gems/effects/GemTrailParticleSystem.hpp"
#include "gems/effects/PaintParticleSystem.hpp"
#include "gems/effects/ParticleColorExtensions.hpp"
#include "gems/effects/ParticleSystemExtension.hpp"
#include "gems/pools/ParticleSystemAutoDestroy.hpp"
#include "gems/pools/VFXManager.hpp"
#include "gems/views/Gem.hpp"

namespace Pelmar::VFX {
namespace {

using GemParticleSystemExtensions::ReleaseAfterDisappearance;

class Effects : public Gems::GemTest {
protected:
    // An effect may consist of several systems, so it has disappeared only when the sum over all
    // of them is zero.
    static std::size_t Particles(const GemParticleSystem& effect) {
        std::size_t count = 0;
        for (const Engine::ParticleSystem* system : effect.SubParticleSystems()) count += system->ParticleCount();
        return count;
    }

    VFXManager& manager = VFXManager::Instance();
    // The base class is constructed first, so the gem bundles are loaded by the time this gem is
    // made.
    Gems::Gem& gem = Gems::Gem::Instantiate("coeur-002", &board);
};

TEST_F(Effects, APoolKeepsSevenIdleEffectsAndReusesTheOldest) {
    std::vector<Handle<GemParticleSystem>> effects;
    for (int count = 0; count < 8; ++count) effects.emplace_back(&manager.Get<DropGemParticleSystem>());
    for (const auto& effect : effects) manager.Release(effect.Get());
    Step();
    // Eight effects are released but only seven are kept. The last one to come back finds the pool
    // full and is destroyed, while the first one back is the first to be handed out again.
    EXPECT_FALSE(effects[7]);
    EXPECT_EQ(effects[6]->Owner().Parent()->Name(), "VFXPool-DropGemParticleSystem");
    EXPECT_EQ(&manager.Get<DropGemParticleSystem>(), effects[0].Get());
    EXPECT_TRUE(effects[0]->IsRunning());
}

TEST_F(Effects, ADropPlaysOnceThenGoesBackAndCanBeUsedAgainAtOnce) {
    int releases = 0;
    auto& drop = manager.Get<DropGemParticleSystem>();
    // The drop has not been played and has no particles, so the callback runs at once, within the
    // call.
    ReleaseAfterDisappearance(drop, [&] { ++releases; });
    EXPECT_EQ(releases, 1);

    ASSERT_EQ(&manager.Get<DropGemParticleSystem>(), &drop);
    drop.PlayOn(gem);
    ReleaseAfterDisappearance(drop, [&] { ++releases; });
    EXPECT_THAT(log.TakeWarnings(), ::testing::IsEmpty());
    // A second request while one is pending earns a warning and its callback is dropped. Had it
    // run, the 10 would show in the final count.
    ReleaseAfterDisappearance(drop, [&] { releases += 10; });
    EXPECT_EQ(log.TakeWarnings().size(), 1u);

    Advance(0.5f);
    EXPECT_GT(Particles(drop), 0u);
    EXPECT_EQ(releases, 1);
    Advance(0.6f);
    EXPECT_EQ(releases, 2);
    EXPECT_FALSE(drop.IsRunning());
}

TEST_F(Effects, ADropScalesWithTheGemAndTheZoomWithoutCompounding) {
    auto& drop = manager.Get<DropGemParticleSystem>();
    const Engine::ParticleSystem& system = *drop.SubParticleSystems().front();
    const float burst = system.emission.bursts[0].count.max;
    gem.SetSize({146, 146});
    drop.SetGem(gem);
    EXPECT_FLOAT_EQ(system.emission.bursts[0].count.max, 2 * burst);
    manager.screenScale = 0.5f;
    drop.SetGem(gem);
    // Twice the size at half the zoom gives 2 x 0.5 = 1 times the original burst. Working from the
    // already doubled count would give 2 times instead.
    EXPECT_FLOAT_EQ(system.emission.bursts[0].count.max, burst);
    EXPECT_EQ(system.shape.mesh, gem.Mesh());
}

TEST_F(Effects, ATrailTakenOffItsGemOutlivesIt) {
    const Handle<Vorlin::GemTrailParticleSystem> trail = &manager.Get<Vorlin::GemTrailParticleSystem>();
    trail->PlayOn(gem, 1);
    Advance(0.3f);
    // Has to come before the gem is destroyed, as the trail would otherwise go with its parent and
    // its flying particles would vanish at once.
    GemParticleSystemExtensions::UnParentGemParticleSystems(gem.Owner(), true);
    gem.Owner().Destroy();
    Step();
    EXPECT_GT(Particles(*trail), 0u);
    Advance(1);
    EXPECT_EQ(Particles(*trail), 0u);
}

TEST_F(Effects, ATrailEmitsAtItsRateForAsLongAsItsGemFlies) {
    // Flares live 0.275 s on average at 100 a second, stars 0.5 s at 60 a second.
    constexpr float kSteadyParticles = 100 * 0.275f + 60 * 0.5f;
    struct Case {
        float zoom, scale;
    };
    for (const Case flight : {Case{1, 1}, Case{0.5f, 1}, Case{1, 2}, Case{2, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << flight.zoom << " x " << flight.scale);
        manager.screenScale = flight.zoom;
        auto& trail = manager.Get<Vorlin::GemTrailParticleSystem>();
        trail.PlayOn(gem, flight.scale);
        const float expected = kSteadyParticles * flight.zoom * flight.scale;
        for (int second = 0; second < 3; ++second) {
            // Counts at 0.7, 1.7 and 2.7 s. The first wait lets the trail fill up, and the later
            // counts show that it neither dries up nor piles up.
            Advance(second == 0 ? 0.7f : 1);
            EXPECT_NEAR(static_cast<float>(Particles(trail)), expected, 0.25f * expected);
        }
        trail.Stop();
        manager.Release(&trail);
        // Lets the remaining particles die, as the next case gets its trail from the same pool and
        // would count them too.
        Advance(1);
    }
}

TEST_F(Effects, PaintDustWaitsToBePlayedAndFadesOutWhenStopped) {
    auto& paint = manager.Get<PaintParticleSystem>();
    paint.SetGemInfos(gem.GetGemInfos());
    // Setting the gem's colours must not start the effect by itself.
    Advance(0.2f);
    EXPECT_EQ(Particles(paint), 0u);
    paint.Play();
    Advance(2);
    // Stopping ends the emission only: particles already in flight live on and are gone within the
    // next second.
    paint.Stop(true);
    EXPECT_GT(Particles(paint), 0u);
    Advance(1);
    EXPECT_EQ(Particles(paint), 0u);
}

TEST_F(Effects, ColoursShiftInSaturationAndValue) {
    // Pure red drops from saturation 1 to 0.9, and its value is already at the limit of 1. The
    // grey below rises in value from 0.4 to 0.6, and its alpha of 0.5 becomes 1.
    EXPECT_THAT(ParticleColorExtensions::ColorParticleMinInHSV({1, 0, 0, 1}),
                Testing::LooksLike(Color{1, 0.1f, 0.1f, 1}, 1));
    EXPECT_THAT(ParticleColorExtensions::ColorParticleMinInHSV({0.4f, 0.4f, 0.4f, 0.5f}),
                Testing::LooksLike(Color{0.6f, 0.6f, 0.6f, 1}, 1));
    // This orange has saturation 0.5 and value 0.5. The result has saturation 0.55 and value 0.45
    // at the same hue: 0.45 x (1 - 0.55) = 0.2025 for blue.
    EXPECT_THAT(ParticleColorExtensions::ColorParticleMaxInHSV({0.5f, 0.375f, 0.25f, 1}),
                Testing::LooksLike(Color{0.45f, 0.326f, 0.2025f, 1}, 1));
}

TEST_F(Effects, SelfDestroyingEffectsWaitForTheirLastParticle) {
    const Handle<Engine::InterfaceParticles> stopped =
        &canvas.Owner().AddRectChild("Effect").AddComponent<Engine::InterfaceParticles>();
    stopped->AddSystem("System").emission.rateOverTime = 30;
    const Handle<Engine::ParticleSystem> once =
        &board.Owner().AddChild("Effect").AddComponent<Engine::ParticleSystem>();
    once->Stop();
    once->main.loop = false;
    // During the first half second this effect is stopped and empty, yet it must not destroy
    // itself before it has been played.
    once->Owner().AddComponent<ParticleSystemAutoDestroy>();
    stopped->Play();
    Advance(0.5f);

    once->Play();
    ParticleSystemExtension::Stop(*stopped, Engine::StopBehavior::StopEmitting);
    ParticleSystemExtension::DestroyAfterDisappearance(*stopped);
    Advance(0.5f);
    EXPECT_TRUE(stopped && once);
    Advance(0.7f);
    // Fails if either effect is left: 1.2 s after the stop and the single play, both must be gone.
    EXPECT_FALSE(stopped || once);
}

}  // namespace
}  // namespace Pelmar::VFX
