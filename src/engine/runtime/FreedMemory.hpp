#pragma once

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

    /// Once the frame after this one has ended: what was destroyed during this frame has gone by then, and the GPU's
    /// copies of its textures and meshes with it.
    void GiveBackSoon() { framesToWait_ = kFramesToWait; }

private:
    static constexpr int kFramesToWait = 2;

    /// The platform's allocator returns its free pages, as far as it can.
    static void ReturnFreePages();
    /// The platform's allocator maps large blocks apart from its heaps, each given back whole when freed.
    static void KeepLargeBlocksApart();

    int framesToWait_ = 0;
};

}  // namespace Pelmar::Engine
