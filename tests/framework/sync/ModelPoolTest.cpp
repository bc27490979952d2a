#include "framework/sync/ModelPool.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace velmor {
namespace {

struct Kind {
    void* (*Allocate)(size_t);
    void (*Free)(void*, size_t) noexcept;
};

class ModelPoolTest : public testing::TestWithParam<Kind> {
protected:
    // A size for each test that no other asks for, so that the free blocks of its class are only this test's.
    size_t Size = 496;

    void Take(size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            void* block = GetParam().Allocate(Size);
            ASSERT_TRUE(inUse.insert(block).second) << "a block in use was handed out again";
            held.push_back(block);
        }
    }

    void GiveOldest(size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            inUse.erase(held[i]);
            GetParam().Free(held[i], Size);
        }
        held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(count));
    }

    std::set<void*> inUse;
    std::vector<void*> held;
};

// The free blocks of a class wrap around the list that keeps them before it has to grow, and it grows again later.
TEST_P(ModelPoolTest, ABlockInUseIsNeverHandedOutAgain)
{
    Take(700);
    GiveOldest(200);
    Take(150);
    GiveOldest(210);
    Take(300);
    GiveOldest(440);
    Take(600);
    GiveOldest(held.size());
}

// A batch that arrives again gets its blocks in the order in which the last one freed them, also across a growth.
TEST_P(ModelPoolTest, BlocksComeBackInTheOrderTheyWereFreed)
{
    Size = 480;
    Take(400);
    void* probe = GetParam().Allocate(Size);
    GetParam().Free(probe, Size);
    void* again = GetParam().Allocate(Size);
    GetParam().Free(again, Size);
    const bool pooled = again == probe;
    if (!pooled) {
        GiveOldest(held.size());
        GTEST_SKIP() << "Blocks come from the general allocator in this build";
    }
    Take(1);
    GiveOldest(150);
    Take(150);
    const std::vector<void*> freed = held;
    GiveOldest(held.size());
    Take(freed.size());
    EXPECT_EQ(held, freed);
    GiveOldest(held.size());
}

INSTANTIATE_TEST_SUITE_P(RecordsAndNumbers, ModelPoolTest,
                         testing::Values(Kind{ModelPool::Allocate, ModelPool::Free},
                                         Kind{ModelPool::AllocateNumbers, ModelPool::FreeNumbers}));

} // namespace
} // namespace velmor
