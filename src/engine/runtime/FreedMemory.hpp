#pragma once

#include "engine/runtime/Event.hpp"
#include "engine/runtime/Object.hpp"

namespace Pelmar::Engine {

/// Hands the memory that the game has freed back to the system. The allocator keeps what is freed for later
/// allocations, scattered between the blocks still in use, so a process that built and dropped a large scene would
/// otherwise stay as large as it once was. The runtime makes it first, so that it also sets how the allocator keeps
/// large blocks before any is made.
class FreedMemory final : public Object {
public:
    static FreedMemory& Current();

    FreedMemory();

    /// Once the frame after this one has ended: what was destroyed during this frame has gone by then.
    void GiveBackSoon() { framesToWait_ = kFramesToWait; }

    /// Raised first when the memory goes back: each cache lets go of what it alone holds, which the next screen loads
    /// again if it needs it.
    Event<> Releasing;
    /// Raised next: whatever keeps copies of things that have gone, as the GPU does of textures and meshes, frees them
    /// now rather than at its next drawing, which a still screen may never ask for.
    Event<> Freeing;

private:
    static constexpr int kFramesToWait = 2;

    /// The platform's allocator returns its free pages, as far as it can.
    static void ReturnFreePages();
    /// The platform's allocator maps large blocks apart from its heaps, each given back whole when freed.
    static void KeepLargeBlocksApart();

    int framesToWait_ = 0;
};

}  // namespace Pelmar::Engine
