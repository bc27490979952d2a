/*
 * Tests the callback, signal and ordered map of the base library, mostly at the points where
 * something is removed while still in use. A callback that captures is tied to an Owner and falls
 * silent when that owner goes.
 */
#include "base/OrderedMap.h"
#include "base/Signal.h"

#include <gtest/gtest.h>

using namespace velmor;

TEST(Callback, NeedsAnOwnerToCaptureAndIsSkippedWithoutIt)
{
    int calls = 0;
    const auto capturing = [&] { ++calls; };
    // Checked at compile time: a lambda with captures cannot become a Callback unless an Owner
    // wraps it.
    static_assert(!std::is_constructible_v<Callback<>, decltype(capturing)>);

    auto owner = std::make_unique<Owner>();
    const Callback<> callback = owner->Owned(capturing);
    callback();
    owner.reset();
    // The owner is gone, so this call does nothing and the count stays at 1.
    callback();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ListenersMayJoinAndLeaveDuringACall)
{
    Owner first;
    Owner second;
    Signal<> signal;
    std::string heard;
    // In the first call "a" is heard, the second listener is removed before its turn, and the new
    // one has to wait. The second call then hears only "c".
    signal.Add(first.Owned([&] {
        heard += 'a';
        signal.Remove(first);
        signal.Remove(second);
        signal.Add(first.Owned([&] { heard += 'c'; }));
    }));
    signal.Add(second.Owned([&] { heard += 'b'; }));
    signal();
    signal();
    EXPECT_EQ(heard, "ac");
}

TEST(OrderedMap, KeepsInsertionOrderThroughRemovalAndReplacement)
{
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    // Removing 9 leaves 1, 5; setting 1 keeps its place; adding 9 again puts it last, which gives
    // 1, 5, 9.
    map.Remove(9);
    map.Set(1, 'x');
    map[9] = 'd';
    EXPECT_EQ(map.Keys(), (std::vector{1, 5, 9}));
    EXPECT_EQ(map.At(5), 'c');
    EXPECT_THROW(map.At(2), std::out_of_range);
}

// Keys that share their low bits, as ids in steps do, must be found as surely as ids that follow one another.
TEST(OrderedMap, FindsEveryKeyOfLargeAndCrowdedSetsThroughRemoval)
{
    for (const int step : {1, 1 << 12, 1 << 20, -7}) {
        OrderedMap<int, int> map;
        for (int i = 0; i < 3000; ++i)
            map.Set(i * step, i);
        for (int i = 0; i < 3000; i += 3)
            map.Remove(i * step);
        for (int i = 0; i < 3000; ++i) {
            const int* found = map.Find(i * step);
            // Stored values start at 0, so -1 can stand for a key that is not found.
            EXPECT_EQ(found ? *found : -1, i % 3 == 0 ? -1 : i) << step << ' ' << i;
        }
        EXPECT_EQ(map.size(), 2000u);
        // The pair for i = 0 was removed, so the oldest one left is i = 1, whose key is the step
        // itself.
        EXPECT_EQ(map.begin()->first, step);
        EXPECT_FALSE(map.Contains(1 + 3000 * step));
    }
}
