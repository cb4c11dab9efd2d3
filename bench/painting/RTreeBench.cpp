#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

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

/// A picture is loaded once. Sorting the same order over and over, the processor would learn a small one by heart.
void RTreeLoad(benchmark::State& state) {
    constexpr std::int64_t kSlotsInAllOrders = 200000;
    SlotGrid grid(state);
    std::vector<std::vector<Slot>> orders(kSlotsInAllOrders / state.range(0), grid.drawing->slots);
    std::mt19937 random;
    for (std::vector<Slot>& slots : orders) std::ranges::shuffle(slots, random);

    std::size_t loads = 0;
    for (auto _ : state) {
        grid.tree.Clear();
        grid.tree.BulkLoad(orders[loads++ % orders.size()]);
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
