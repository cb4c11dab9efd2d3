#include "engine/runtime/FreedMemory.hpp"

#include <malloc.h>

namespace Pelmar::Engine {

void FreedMemory::ReturnFreePages() {
    // Also gives back the free pages inside each arena, not only those at its top.
    ::malloc_trim(0);
}

void FreedMemory::KeepLargeBlocksApart() {
    // Left to itself the allocator raises this bar to the size of each mapped block that is freed, up to 32 MiB, so
    // that after one large texture's picture the pictures read for a screen's previews went into the heaps of the
    // workers that read them, between blocks still in use, where they stayed once freed. Smaller blocks stay in the
    // heaps, whose reuse spares faulting in new pages each time.
    constexpr int kLargeBlockBytes = 4 * 1024 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace Pelmar::Engine
