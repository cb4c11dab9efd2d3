/*
 * Measures tween sequences that move, turn and scale a transform. One benchmark times frames in
 * which many sequences are under way; the other launches many on a single transform, completes
 * them by their id and steps once.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::Engine {
namespace {

/// What a gem does on its way into a slot.
void LaunchFlight(Transform& gem, float seconds) {
    Tweens::NewSequence(gem)
        .SetId("Flight")
        .Append(Tweens::LocalMoveAlong(gem, Path().CurveTo({40, 90}, {40, 90}, {200, 100}), seconds))
        .Join(Tweens::Rotate(gem, 120, seconds))
        .Join(Tweens::Scale(gem, 2, seconds))
        .AppendCallback([] {});
}

void FrameOfFlights(benchmark::State& state) {
    // At 60 frames a second a flight would take 60 million frames, so the timed frames all carry
    // the full number of flights.
    constexpr float kNeverLands = 1e6f;
    Runtime runtime;
    for (int gem = 0; gem < state.range(); ++gem) LaunchFlight(SceneObject::Create("Gem").GetTransform(), kNeverLands);
    for (auto _ : state) runtime.Step(1.f / 60);
}
BENCHMARK(FrameOfFlights)->Arg(5000)->Unit(benchmark::kMillisecond);

void LaunchAndCompleteFlights(benchmark::State& state) {
    Runtime runtime;
    Transform& gem = SceneObject::Create("Gem").GetTransform();
    for (auto _ : state) {
        // The flights share one transform and one id, so a single call to Complete addresses the
        // whole lot.
        for (int flight = 0; flight < state.range(); ++flight) LaunchFlight(gem, 1);
        Tweens::Complete("Flight");
        runtime.Step(1.f / 60);
    }
}
BENCHMARK(LaunchAndCompleteFlights)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Pelmar::Engine
