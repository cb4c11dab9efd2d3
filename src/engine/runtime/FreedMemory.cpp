/*
 * Counts down at frame ends, then empties caches before the allocator's pages go back.
 */
#include "engine/runtime/FreedMemory.hpp"

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {

FreedMemory& FreedMemory::Current() {
    return Runtime::Get<FreedMemory>();
}

FreedMemory::FreedMemory() {
    KeepLargeBlocksApart();
    Runtime::On(Phase::EndOfFrame).Subscribe(*this, [this] {
        // From 2, one frame's end leaves 1 and the next releases; 0 is idle.
        if (framesToWait_ == 0 || --framesToWait_ > 0) return;
        Releasing.Raise();
        Freeing.Raise();
        ReturnFreePages();
    });
}

}  // namespace Pelmar::Engine
