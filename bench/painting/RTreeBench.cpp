#include <benchmark/benchmark.h>

#include "painting/PictureSizes.hpp"
#include "support/Pictures.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

struct SlotGrid {
    explicit SlotGrid(const benchmark::State& state)
        : drawing(Testing::GridCreation(static_cast<int>(state.range(0)), kGemIdCount).GetDrawingModel()) {
        RegisterTemplates();
        tree.BulkLoad(drawing->slots);
    }

    Engine::Runtime runtime;
    DrawingModelPtr drawing;
    RTree::RTree<Slot> tree;
};

void RTreeLoad(benchmark::State& state) {
    SlotGrid grid(state);
    for (auto _ : state) {
        grid.tree.Clear();
        grid.tree.BulkLoad(grid.drawing->slots);
    }
}

/// A touch on the board at rest, each time somewhere else. The finer the picture, the more slots it covers.
void RTreeSearch(benchmark::State& state) {
    constexpr float kTouchSide = 68;
    constexpr std::size_t kStride = 7919;
    const SlotGrid grid(state);
    const std::vector<Slot>& slots = grid.drawing->slots;
    std::size_t touched = 0, found = 0;
    for (auto _ : state) {
        touched = (touched + kStride) % slots.size();
        found +=
            grid.tree.Search(RTree::Envelope::FromRect(Rect::FromCenter(slots[touched].p, Vec2(kTouchSide)))).size();
    }
    state.counters["found"] = {static_cast<double>(found), benchmark::Counter::kAvgIterations};
}

BENCHMARK(RTreeLoad)->Apply(PictureSizes);
BENCHMARK(RTreeSearch)->Apply(PictureSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
