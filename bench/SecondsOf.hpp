#pragma once

#include <chrono>

namespace Pelmar::Testing {

/// By the wall clock, for a benchmark that times only a part of each iteration.
template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Pelmar::Testing
