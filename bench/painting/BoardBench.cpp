#include <benchmark/benchmark.h>

#include "AllocationCount.hpp"
#include "SecondsOf.hpp"
#include "engine/rendering/Camera.hpp"
#include "painting/PictureSizes.hpp"
#include "support/Pictures.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

/// A finished picture on a phone. It has been shown once, so its art is loaded and its shaders are compiled.
class FinishedPicture {
public:
    explicit FinishedPicture(const benchmark::State& state)
        : creation_(Testing::GridCreation(static_cast<int>(state.range(0)), kGemIdCount)) {
        Testing::LoadPaintingAssets(game);
        creation_.PaintByNumbers([](int) { return true; });
        game.SetDrawing(true);
        Open();
    }

    void Open() {
        board_ = &Testing::OpenBoard(creation_);
        game.Step();
    }

    void Close() {
        board_->Owner().Parent()->Destroy();
        game.Step();
    }

    /// Every gem moves and places its shadow anew. The board swings to and fro, so that the frames cost alike.
    void TurnOneFrame() {
        const Vec2 middle = Engine::Camera::Main().WorldToScreen({0, 0});
        board_->RotateAround(middle.x, middle.y, turn_ = -turn_);
        game.Step();
    }

    Testing::HeadlessGame game;

private:
    Testing::MemoryCreation creation_;
    BoardView* board_ = nullptr;
    float turn_ = 5;
};

/// A whole frame, until the GPU has finished.
void BoardFrame(benchmark::State& state) {
    FinishedPicture picture(state);
    for (auto _ : state) picture.TurnOneFrame();
}

/// Only the drawing of that frame, as already recorded.
void BoardFloor(benchmark::State& state) {
    FinishedPicture picture(state);
    picture.TurnOneFrame();
    for (auto _ : state) picture.game.Redraw();
}

/// That frame without the GL calls.
void BoardLogic(benchmark::State& state) {
    FinishedPicture picture(state);
    picture.game.SetDrawing(false);
    picture.TurnOneFrame();
    const std::uint64_t before = Testing::AllocationCount();
    for (auto _ : state) picture.TurnOneFrame();
    state.counters["allocations"] = {static_cast<double>(Testing::AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}

/// From the progress text to the first frame, drawn.
void BoardOpen(benchmark::State& state) {
    FinishedPicture picture(state);
    for (auto _ : state) {
        picture.Close();
        state.SetIterationTime(Testing::SecondsOf([&] { picture.Open(); }));
    }
}

/// The frame in which a board that has been on the screen goes, without the GL calls.
void BoardClose(benchmark::State& state) {
    FinishedPicture picture(state);
    for (auto _ : state) {
        picture.TurnOneFrame();
        picture.game.SetDrawing(false);
        state.SetIterationTime(Testing::SecondsOf([&] { picture.Close(); }));
        picture.game.SetDrawing(true);
        picture.Open();
    }
}

BENCHMARK(BoardFrame)->Apply(PictureSizes)->UseRealTime();
BENCHMARK(BoardFloor)->Apply(PictureSizes)->UseRealTime();
BENCHMARK(BoardLogic)->Apply(PictureSizes);
BENCHMARK(BoardOpen)->Apply(PictureSizes)->UseManualTime();
BENCHMARK(BoardClose)->Apply(PictureSizes)->UseManualTime()->Iterations(15);

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
