/*
 * Times loading and searching for two trees. Each benchmark first builds a Picture, untimed and
 * from a fixed seed, so that both trees meet equal data at a given size. The load pair makes and
 * drops a whole tree in each iteration and reports allocations. The search pair loads once, then
 * asks one query an iteration and reports the average number of hits, by which the two can be
 * checked against each other.
 */
#include <benchmark/benchmark.h>
// The library warns that a header of its own is deprecated.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "AllocationCount.hpp"
#include "painting/rtree/RTree.hpp"
#include "support/SpatialBox.hpp"

// Our tree beside a widely used R*-tree with the same node size, on the same boxes and the same queries, from a
// small picture to five times the most slots that the game holds.
namespace Pelmar::RTree {
namespace {

namespace geometry = boost::geometry;
namespace index = boost::geometry::index;
using BoostPoint = geometry::model::point<double, 2, geometry::cs::cartesian>;
using BoostBox = geometry::model::box<BoostPoint>;
using BoostValue = std::pair<BoostBox, const ISpatialData*>;
using BoostTree = index::rtree<BoostValue, index::rstar<EnvelopeTree::kDefaultMaxEntries, 4>>;

using Box = Testing::SpatialBox;

constexpr double kSlotPitch = 10;
constexpr double kTouchSide = 34;
constexpr int kQueryCount = 4096;

/// Slots on a jittered grid, each about a pitch wide, as a picture lays them; and touches anywhere over them.
struct Picture {
    explicit Picture(const benchmark::State& state) {
        const auto count = static_cast<int>(state.range(0));
        // Rounded down, so the last rows may go past the square: 1,000 slots make 31 columns and
        // 33 rows, the last with 8 slots.
        const int columns = static_cast<int>(std::sqrt(count));
        std::mt19937 random(11);
        // Neighbours may overlap: a box shifted by 2 and 12 wide ends at 14, while the next may
        // begin at 8.
        std::uniform_real_distribution<double> jitter(-2, 2), size(7, 12), anywhere(0, columns * kSlotPitch);
        for (int i = 0; i < count; ++i) {
            const int column = i % columns, row = i / columns;
            // The draws are separate declarators, which fixes their order. As arguments of one
            // call their order would be up to the compiler, and the boxes could differ between
            // builds.
            const double x = column * kSlotPitch + jitter(random), y = row * kSlotPitch + jitter(random);
            const double width = size(random), height = size(random);
            boxes.emplace_back(Envelope{x, y, x + width, y + height});
        }
        for (int i = 0; i < kQueryCount; ++i) {
            const double x = anywhere(random), y = anywhere(random);
            queries.push_back({x, y, x + kTouchSide, y + kTouchSide});
        }
        // Runs only once the boxes are complete, because the values point into that vector and its
        // growth would move them. For the same reason a copied Picture would still point into the
        // boxes of the first.
        for (const Box& box : boxes) boostValues.emplace_back(ToBoost(box.envelope), &box);
    }

    static BoostBox ToBoost(const Envelope& envelope) {
        return {{envelope.MinX, envelope.MinY}, {envelope.MaxX, envelope.MaxY}};
    }

    std::vector<Box> boxes;
    std::vector<Envelope> queries;
    std::vector<BoostValue> boostValues;
};

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Arg(100000);
}

/// The allocations of a load, made and dropped once an iteration.
void CountAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocations"] = {static_cast<double>(Testing::AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}

void OurTreeLoad(benchmark::State& state) {
    const Picture picture(state);
    // Taken after the picture is built, so that its own allocations are not counted.
    const std::uint64_t before = Testing::AllocationCount();
    for (auto _ : state) {
        RTree<Box> tree;
        tree.BulkLoad(picture.boxes);
        benchmark::DoNotOptimize(tree);
    }
    CountAllocations(state, before);
}

void BoostTreeLoad(benchmark::State& state) {
    const Picture picture(state);
    const std::uint64_t before = Testing::AllocationCount();
    for (auto _ : state) {
        // Boost packs a range given to the constructor in bulk instead of inserting value by
        // value, which makes this the counterpart of BulkLoad.
        BoostTree tree(picture.boostValues.begin(), picture.boostValues.end());
        benchmark::DoNotOptimize(tree);
    }
    CountAllocations(state, before);
}

void OurTreeSearch(benchmark::State& state) {
    const Picture picture(state);
    RTree<Box> tree;
    tree.BulkLoad(picture.boxes);
    std::vector<const Box*> found;
    std::size_t query = 0, total = 0;
    for (auto _ : state) {
        // The queries are asked in turn, and after number 4095 comes number 0 again.
        tree.Search(picture.queries[query++ % kQueryCount], found);
        total += found.size();
    }
    state.counters["found"] = {static_cast<double>(total), benchmark::Counter::kAvgIterations};
}

void BoostTreeSearch(benchmark::State& state) {
    const Picture picture(state);
    const BoostTree tree(picture.boostValues.begin(), picture.boostValues.end());
    std::vector<BoostValue> found;
    std::size_t query = 0, total = 0;
    for (auto _ : state) {
        // The query appends to the vector, so without this the earlier hits would be counted
        // again. The capacity stays, which spares later queries most allocations.
        found.clear();
        tree.query(index::intersects(Picture::ToBoost(picture.queries[query++ % kQueryCount])),
                   std::back_inserter(found));
        total += found.size();
    }
    state.counters["found"] = {static_cast<double>(total), benchmark::Counter::kAvgIterations};
}

BENCHMARK(OurTreeLoad)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoostTreeLoad)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(OurTreeSearch)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoostTreeSearch)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Pelmar::RTree
