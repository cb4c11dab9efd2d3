#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "AllocationCount.hpp"
#include "engine/rendering/SpriteMask.hpp"
#include "engine/scene/SceneObject.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/views/Gem.hpp"
#include "support/GemBundles.hpp"

namespace Pelmar::Gems {
namespace {

/// A square of batched gems, as wide as the screen, with one gem id for each cut.
class GemField {
public:
    GemField() {
        Testing::LoadGemBundles(game);
        Engine::SceneObject::Create("Mask").AddComponent<Engine::SpriteMask>().SetSize(Engine::Screen::SizeInPoints());
        for (const auto& [shape, gems] : PackExtensions::PerShape(PACK::vorlin))
            ids_.push_back(gems[2 * ids_.size()]->key);
    }

    void Fill(std::int64_t count) {
        root_ = &Engine::SceneObject::Create("Field").GetTransform();
        const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
        const float side = Engine::Screen::SizeInPoints().x / static_cast<float>(columns);
        for (int index = 0; index < count; ++index) {
            Gem& gem = Gem::Instantiate(ids_[index % ids_.size()], root_);
            gem.SetSortingLayer("Vorlin Board");
            gem.SetSize({side, side});
            gem.GetTransform().SetLocalPosition((Vec2(index % columns, index / columns) - columns / 2.f) * side);
        }
        game.Step();
    }

    void Clear() {
        root_->Owner().Destroy();
        game.Step();
    }

    Testing::HeadlessGame game;

private:
    std::vector<std::string> ids_;
    Engine::Transform* root_ = nullptr;
};

/// A frame at rest, without the GL calls.
void GemsLogic(benchmark::State& state) {
    GemField field;
    field.Fill(state.range(0));
    field.game.Step(3);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = Testing::AllocationCount();
        field.game.Step();
        allocations += Testing::AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

/// The same, until the GPU has finished.
void GemsFrame(benchmark::State& state) {
    GemField field;
    field.game.SetDrawing(true);
    field.Fill(state.range(0));
    for (auto _ : state) field.game.Step();
}

/// The rate of items must not fall as their number grows.
void GemsCreateAndDestroy(benchmark::State& state) {
    GemField field;
    for (auto _ : state) {
        field.Fill(state.range(0));
        field.Clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

/// The first frame of a run that shows so many cuts: reading and uploading their art, and compiling the shaders.
void GemsFirstDraw(benchmark::State& state) {
    for (auto _ : state) {
        GemField field;
        field.game.SetDrawing(true);
        field.game.Step();
        const auto start = std::chrono::steady_clock::now();
        field.Fill(state.range(0));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void PictureSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(GemsLogic)->Apply(PictureSizes);
BENCHMARK(GemsFrame)->Apply(PictureSizes);
BENCHMARK(GemsCreateAndDestroy)->Apply(PictureSizes);
BENCHMARK(GemsFirstDraw)->Arg(4)->Arg(GemInfos::kShapeCount)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace Pelmar::Gems
