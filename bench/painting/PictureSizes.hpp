#pragma once

#include <benchmark/benchmark.h>

namespace Pelmar::Gameplay::Vorlin {

inline constexpr int kGemIdCount = 12;

/// In slots: a large picture, more than the largest that ships, and the most that the game holds.
inline void PictureSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

}  // namespace Pelmar::Gameplay::Vorlin
