#include "engine/runtime/FreedMemory.hpp"

#include <malloc.h>

namespace Pelmar::Engine {

void FreedMemory::ReturnFreePages() {
    // Also gives back the free pages inside each arena, not only those at its top.
    ::malloc_trim(0);
}

}  // namespace Pelmar::Engine
