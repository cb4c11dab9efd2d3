/*
 * Checks how a pool lays out its slots, hands a returned one out again and lets go of blocks that
 * have become empty. The tests judge this by slot addresses and by the block count. Each slot
 * taken is given back before its pool ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/runtime/Pool.hpp"

namespace Pelmar::Engine {
namespace {

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "under the address sanitizer every slot is an allocation of its own";
#endif
    }

    static std::uintptr_t Address(const void* slot) {
        return reinterpret_cast<std::uintptr_t>(slot);
    }
};

TEST_F(PoolTest, SlotsTakenInTurnLieOneAfterAnotherOnTheirAlignment) {
    Pool pool(200, 64);
    // 200 is rounded up to the next multiple of the alignment: 4 * 64 = 256.
    EXPECT_EQ(pool.SlotSize(), 256U);
    std::vector<void*> slots;
    for (int i = 0; i < 100; ++i) slots.push_back(pool.Take());
    int following = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(Address(slots[i]) % 64, 0U);
        if (i > 0 && Address(slots[i]) == Address(slots[i - 1]) + 256) ++following;
    }
    // All but where a block ends.
    EXPECT_GE(following, 98);
    for (void* slot : slots) pool.Give(slot);
}

TEST_F(PoolTest, AGivenSlotIsTakenAgainAndEmptyBlocksGoButOne) {
    Pool pool(100, 16);
    std::vector<void*> slots;
    for (int i = 0; i < 3000; ++i) slots.push_back(pool.Take());
    const std::size_t blocks = pool.BlockCount();
    // Several blocks are needed, or the later drop to one would show nothing.
    EXPECT_GE(blocks, 3U);

    void* middle = slots[1500];
    pool.Give(middle);
    // The slot given last is taken first, although it lies in the middle of a block.
    EXPECT_EQ(pool.Take(), middle);
    EXPECT_EQ(pool.BlockCount(), blocks);

    for (void* slot : slots) pool.Give(slot);
    EXPECT_EQ(pool.BlockCount(), 1U);
    // The kept block serves the next objects, from its start.
    void* first = pool.Take();
    void* second = pool.Take();
    EXPECT_EQ(pool.BlockCount(), 1U);
    EXPECT_EQ(Address(second), Address(first) + pool.SlotSize());
    pool.Give(first);
    pool.Give(second);
}

TEST_F(PoolTest, AnObjectMadeAndDroppedAtABlocksEdgeCostsNoNewBlock) {
    Pool pool(64, 64);
    std::vector<void*> slots;
    while (pool.BlockCount() < 2) slots.push_back(pool.Take());
    // The last slot opened the second block; dropping and making it again reuses that block.
    for (int i = 0; i < 10; ++i) {
        // This empties the second block each time, and it must stay for the next Take.
        pool.Give(slots.back());
        slots.back() = pool.Take();
        EXPECT_EQ(pool.BlockCount(), 2U);
    }
    for (void* slot : slots) pool.Give(slot);
}

}  // namespace
}  // namespace Pelmar::Engine
