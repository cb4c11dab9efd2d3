#pragma once

#include <cstdint>

namespace Pelmar::Testing {

/// How often this thread has called `operator new`.
std::uint64_t AllocationCount();

}  // namespace Pelmar::Testing
