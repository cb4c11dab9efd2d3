/*
 * Carves slots of one size out of 64 KiB blocks aligned to their own size, so that masking a
 * slot's address leads to its block. Blocks with a free slot form the open list that serves
 * `Take`. Full blocks are on no list and rejoin it when `Give` returns a slot.
 */
#include "engine/runtime/Pool.hpp"

#include <algorithm>
#include <new>
#include <utility>

namespace Pelmar::Engine {
namespace {

std::size_t RoundUp(std::size_t value, std::size_t multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnBlocks = false;
#else
constexpr bool kOwnBlocks = true;
#endif

}  // namespace

// A free slot stores a pointer to the next, so it holds at least that: size 20 with alignment 16
// makes slots of 32.
Pool::Pool(std::size_t size, std::size_t alignment)
    : slotSize_(RoundUp(std::max(size, sizeof(void*)), alignment)),
      firstSlot_(RoundUp(sizeof(Block), alignment)),
      slotsABlock_(static_cast<std::uint32_t>((kBlockBytes - firstSlot_) / slotSize_)) {}

Pool::~Pool() {
    if (kept_) Drop(*kept_);
}

void* Pool::Take() {
    if constexpr (!kOwnBlocks) return ::operator new(slotSize_);
    Block& block = open_ ? *open_ : NewBlock();
    void* slot;
    if (block.given) {
        slot = block.given;
        block.given = *static_cast<void**>(slot);
    } else {
        slot = reinterpret_cast<char*>(&block) + firstSlot_ + block.used++ * slotSize_;
    }
    ++block.live;
    // A full block leaves the list, so its head can always serve the next `Take`.
    if (!block.given && block.used == slotsABlock_) Close(block);
    return slot;
}

void Pool::Give(void* slot) noexcept {
    if constexpr (!kOwnBlocks) return ::operator delete(slot);
    Block& block = BlockOf(slot);
    *static_cast<void**>(slot) = block.given;
    block.given = slot;
    if (--block.live > 0) {
        // A closed block with live objects was full until now.
        if (!block.open) Open(block);
        return;
    }
    // A block of a single slot was full, and so is closed already.
    if (block.open) Close(block);
    if (kept_) {
        Drop(block);
        return;
    }
    // Forgetting the given slots lets new objects lie in order from the first slot again.
    block.given = nullptr;
    block.used = 0;
    kept_ = &block;
}

Pool::Block& Pool::NewBlock() {
    Block* block = std::exchange(kept_, nullptr);
    if (!block) {
        block = new (::operator new (kBlockBytes, std::align_val_t{kBlockBytes})) Block;
        ++blocks_;
    }
    Open(*block);
    return *block;
}

void Pool::Open(Block& block) {
    block.open = true;
    block.previous = nullptr;
    block.next = open_;
    if (open_) open_->previous = &block;
    open_ = &block;
}

void Pool::Close(Block& block) {
    block.open = false;
    if (block.previous) block.previous->next = block.next;
    if (block.next) block.next->previous = block.previous;
    if (open_ == &block) open_ = block.next;
}

void Pool::Drop(Block& block) {
    block.~Block();
    ::operator delete (&block, std::align_val_t{kBlockBytes});
    --blocks_;
}

}  // namespace Pelmar::Engine
