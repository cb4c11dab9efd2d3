#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {
namespace {

/// Of this process.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

void* Touched(std::size_t bytes) {
    void* block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    return block;
}

TEST(FreedMemoryTest, ALargeBlockGoesBackToTheSystemWhenFreedEvenAfterALargerOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed blocks for a while";
#endif
    constexpr std::size_t kMegabyte = 1024 * 1024;
    Runtime runtime;
    // A picture of a large atlas read and dropped; the allocator would then keep blocks of up to its size in the heap.
    std::free(Touched(24 * kMegabyte));
    void* const kept = Touched(64);
    const double before = ResidentMegabytes();
    void* const large = Touched(8 * kMegabyte);
    // Something small made while it was alive, which the heap would place after it.
    void* const small = Touched(64);
    std::free(large);
    EXPECT_LT(ResidentMegabytes() - before, 2) << "megabytes still held";
    std::free(small);
    std::free(kept);
}

}  // namespace
}  // namespace Pelmar::Engine
