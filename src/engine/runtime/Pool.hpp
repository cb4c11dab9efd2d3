#pragma once

#include <cstddef>
#include <cstdint>

namespace Pelmar::Engine {

/// Memory for objects of one size, in blocks of their own. Objects made one after another lie one after another, with
/// nothing of other kinds between them, so that a pass over thousands of them in the order they were made reads
/// memory that lies close together and that the processor fetches ahead. A block goes back to the allocator once all
/// its objects have gone, but for one kept for the next. Main thread only.
///
/// Under the address sanitizer every slot is an allocation of its own, so that it still sees each object's misuse.
class Pool {
public:
    /// Slots of `size` bytes, each starting on a multiple of `alignment` (a power of two).
    Pool(std::size_t size, std::size_t alignment);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    /// The objects must have gone.
    ~Pool();

    void* Take();
    /// `slot` came from `Take`, and its object has gone.
    void Give(void* slot) noexcept;

    std::size_t SlotSize() const { return slotSize_; }
    /// The blocks held, the kept one included.
    std::size_t BlockCount() const { return blocks_; }

private:
    static constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

    struct Block {
        /// In the list of blocks with a free slot.
        Block* previous = nullptr;
        Block* next = nullptr;
        /// Slots given back, each holding the next.
        void* given = nullptr;
        std::uint32_t live = 0;
        /// Slots handed out from the block's end so far.
        std::uint32_t used = 0;
        bool open = false;
    };

    static Block& BlockOf(void* slot) {
        return *reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(slot) & ~(kBlockBytes - 1));
    }

    Block& NewBlock();
    void Open(Block& block);
    void Close(Block& block);
    void Drop(Block& block);

    std::size_t slotSize_;
    std::size_t firstSlot_;
    std::uint32_t slotsABlock_;
    /// Blocks with a free slot, the last opened first.
    Block* open_ = nullptr;
    /// An empty block, kept so that an object made and dropped again and again at a block's edge costs no allocation.
    Block* kept_ = nullptr;
    std::size_t blocks_ = 0;
};

}  // namespace Pelmar::Engine
