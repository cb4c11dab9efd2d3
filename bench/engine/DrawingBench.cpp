/*
 * Times one frame of a headless game that holds a square field of sprites. Three benchmarks share
 * one measuring loop and differ in two switches: whether the field is stirred before each step,
 * and whether drawing is on. The field is built outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/HeadlessGame.hpp"

namespace Pelmar::Engine {
namespace {

/// A square of small sprites, as wide as the screen.
class SpriteField {
public:
    explicit SpriteField(std::int64_t count) {
        // Rounded up so that the rows never outnumber the columns: 1000 sprites give 32 columns,
        // with rows 0 to 31.
        const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
        const float side = Screen::SizeInPoints().x / columns;
        for (int index = 0; index < count; ++index) {
            auto& sprite = root_.AddChild("Sprite").AddComponent<SpriteRenderer>();
            sprite.SetSprite(Sprite::Load("ui/circle"));
            sprite.SetSize({side, side});
            sprite.GetTransform().SetLocalPosition((Vec2(index % columns, index / columns) - columns / 2.f) * side);
            sprites_.push_back(&sprite);
        }
        game.Step();
    }

    /// Turns the field, and makes one sprite leave the drawing order and join it again.
    void Stir() {
        root_.GetTransform().SetLocalAngle(++frame_);
        // The order grows with each call, so a sprite never gets the same one twice: of 1000,
        // sprite 1 gets 1, then 1001.
        sprites_[frame_ % sprites_.size()]->SetSortingOrder(frame_);
    }

    // Declared before the root, so that the game exists when the root is created.
    Testing::HeadlessGame game;

private:
    SceneObject& root_ = SceneObject::Create("Field");
    std::vector<SpriteRenderer*> sprites_;
    int frame_ = 0;
};

void MeasureSprites(benchmark::State& state, bool moving, bool drawing) {
    SpriteField field(state.range(0));
    field.game.SetDrawing(drawing);
    // Untimed, so the first steps after the drawing switch stay out of the figures.
    field.game.Step(3);
    for (auto _ : state) {
        if (moving) field.Stir();
        field.game.Step();
    }
}

void SpritesFrame(benchmark::State& state) {
    MeasureSprites(state, true, true);
}

void SpritesLogic(benchmark::State& state) {
    MeasureSprites(state, true, false);
}

void SpritesAtRest(benchmark::State& state) {
    MeasureSprites(state, false, true);
}

void SpriteCounts(benchmark::internal::Benchmark* benchmark) {
    // Wall time also counts what the measuring thread spends waiting.
    benchmark->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(SpritesFrame)->Apply(SpriteCounts);
BENCHMARK(SpritesLogic)->Apply(SpriteCounts);
BENCHMARK(SpritesAtRest)->Apply(SpriteCounts);

}  // namespace
}  // namespace Pelmar::Engine
