#include "base/OrderedMap.h"
#include "base/Signal.h"

#include <gtest/gtest.h>

using namespace velmor;

TEST(Callback, NeedsAnOwnerToCaptureAndIsSkippedWithoutIt)
{
    int calls = 0;
    const auto capturing = [&] { ++calls; };
    static_assert(!std::is_constructible_v<Callback<>, decltype(capturing)>);

    auto owner = std::make_unique<Owner>();
    const Callback<> callback = owner->Owned(capturing);
    callback();
    owner.reset();
    callback();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ListenersMayJoinAndLeaveDuringACall)
{
    Owner first;
    Owner second;
    Signal<> signal;
    std::string heard;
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
    map.Remove(9);
    map.Set(1, 'x');
    map[9] = 'd';
    EXPECT_EQ(map.Keys(), (std::vector{1, 5, 9}));
    EXPECT_EQ(map.At(5), 'c');
    EXPECT_THROW(map.At(2), std::out_of_range);
}
