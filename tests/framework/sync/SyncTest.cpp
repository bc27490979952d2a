/*
 * Syncs small encoded messages into a tree of models and checks how fields, maps, arrays and lists
 * take them. Root holds an Army under key 255, and the Army holds a Unit and the containers under
 * test, each addressed by its key. Within a test, state builds up from one sync to the next, so
 * later expectations depend on earlier messages; the fixture starts each test with a new tree.
 */
#include "framework/sync/InstanceModel.h"
#include "framework/sync/SyncArrayObject.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncData.h"
#include "framework/sync/SyncListInstance.h"
#include "framework/sync/SyncMapInt.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncMapSyncObject.h"

#include <future>
#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Ints = SyncArrayPrimive<int>;

// Id has key 1 and Power key 0, so declaration order and key order differ and a mix-up of the two
// shows in the values.
struct Unit : InstanceModel {
    Field<int> Id{this, 1};
    Field<int64_t> Power{this, 0};
    Field<bool> IsNew{this, 2};
    Field<std::string> Name{this, 3};
    Field<Ints> Skills{this, 4};
};

// Later is declared before Earlier but has the higher key, which lets the order test tell key
// order from declaration order. Units and Veterans differ in UseSyncFlag alone, for the reset
// test.
struct Army : SyncModel {
    Field<SyncMapPrimitive<int>> Later{this, 9};
    Field<SyncMapPrimitive<int>> Earlier{this, 8};
    Field<int> Level{this, 20};
    Field<Unit> Leader{this, 0};
    Field<SyncMapModel<Unit>> Units{this, 1, UseSyncFlag};
    Field<SyncMapModel<Unit>> Veterans{this, 2};
    Field<SyncMapSyncObject<Ints>> Troops{this, 3, UseSyncFlag};
    Field<SyncMapInt> Pairs{this, 4};
    Field<SyncArrayObject<Unit>> Ranks{this, 5};
    Field<SyncListInstance<Unit>> Prizes{this, 6};
};

struct Root : SyncModel {
    Field<Army> Main{this, 255};
};

FBEncode UnitData(int id)
{
    return FBEncode().addInt(1, id);
}

// The references point into root, so root must stay declared ahead of them.
struct SyncTest : testing::Test, Owner {
    void Sync(const FBEncode& data) { army.Sync(MsgDecode(data)); }

    Root root;
    Army& army = root.Main();
    Unit& leader = army.Leader();
};

TEST_F(SyncTest, ChangesOnlyWhatIsSentAndCountsEverySync)
{
    leader.Sync(MsgDecode(UnitData(7).addLong(0, 1LL << 40).addBoolean(2, true).addString(3, "Ada")));
    leader.Sync(MsgDecode(FBEncode().addInt(1, -8).addInt(99, 1)));
    // Even an empty sync raises the version, which makes this the third.
    leader.Sync({});
    EXPECT_EQ(leader.Id(), -8);
    EXPECT_EQ(leader.Power(), 1LL << 40);
    EXPECT_TRUE(leader.IsNew());
    EXPECT_EQ(leader.Name(), "Ada");
    EXPECT_EQ(leader.Version(), 3);

    // A single field set this way leaves the version alone, and the undeclared key 98 is ignored.
    leader.SyncPrimitve(1, 55);
    leader.SyncPrimitve(98, 66);
    EXPECT_EQ(leader.Id(), 55);
    EXPECT_EQ(leader.Version(), 3);

    // An empty string that is sent replaces the name, unlike a key that is left out.
    leader.Sync(MsgDecode(FBEncode().addString(3, "")));
    EXPECT_EQ(leader.Name(), "");
}

TEST_F(SyncTest, ConvertsWidthsAndIgnoresOtherKinds)
{
    // An int widens into Power, and a long sent for Id keeps its low 32 bits: (1 << 32) + 5
    // becomes 5. The longs for Skills are narrowed one by one.
    leader.Sync(MsgDecode(FBEncode().addInt(0, -3).addLong(1, (1LL << 32) + 5).addArrayLong(4, {6, -7})));
    // Each of these has a kind its field can't take, so the values from the first sync must
    // remain, as they must after the float below.
    leader.Sync(MsgDecode(FBEncode().addString(1, "x").addArrayInt(0, {1}).addInt(3, 1).addArrayString(4, {"y"})));
    MsgDecode floatForId;
    floatForId.decode(Bytes{0x01, 0x05, 0x3F, 0x80, 0x00, 0x00});
    leader.Sync(floatForId);

    EXPECT_EQ(leader.Power(), -3);
    EXPECT_EQ(leader.Id(), 5);
    EXPECT_FALSE(leader.IsNew());
    EXPECT_EQ(leader.Name(), "");
    EXPECT_THAT(leader.Skills().Values(), ElementsAre(6, -7));
}

TEST_F(SyncTest, ChildrenFollowPrimitivesInAscendingKeyOrder)
{
    std::vector<int> seen;
    army.Later().OnElementeAdded = army.Earlier().OnElementeAdded =
        Owned([&](int key) { seen.push_back(army.Level() + key); });
    // The message has key 9 first and Level last, yet the handlers must see 100 + 1 and then 100 +
    // 2: Level is set before either map, and key 8 goes before key 9.
    Sync(FBEncode().addMapInt(9, {{2, 0}}).addMapInt(8, {{1, 0}}).addInt(20, 100));
    // Key 1 already exists, so its value changes without a second added event.
    Sync(FBEncode().addMapInt(8, {{1, 5}}));
    EXPECT_THAT(seen, ElementsAre(101, 102));
    EXPECT_EQ(army.Earlier()[1], 5);
}

TEST_F(SyncTest, RootRoutesByKey)
{
    // None of these may reach the army: the first names no child, and 511 has 255 as its low byte,
    // so it would match if the key were cut to a byte.
    root.NetSync(MsgDecode(FBEncode().addInt(20, 1)));
    root.NetSync(MsgDecode(SyncElement(511).addInt(20, 1)));
    root.NetSync(MsgDecode(SyncElement(3).addInt(20, 1)));
    EXPECT_EQ(army.Version(), 0);

    root.NetSync(MsgDecode(SyncElement(255).addObject(0, UnitData(4))));
    EXPECT_EQ(leader.Id(), 4);
    EXPECT_EQ(army.Version(), 1);
    // Passing data on to a child does not count as a sync of the root itself.
    EXPECT_EQ(root.Version(), 0);
}

// Cut to 32 bits, each of these would name record 7, a removal, or the child under key 255.
TEST_F(SyncTest, HeadersTooWideForTheirIntAreIgnored)
{
    constexpr int64_t Wrap = int64_t{1} << 32;
    Sync(FBEncode().addArrayObject(1, {MapElement(7).addLong(0, 1)}));
    Sync(FBEncode().addArrayObject(1, {FBEncode().addLong(123, Wrap + 7).addInt(124, SyncMapHeader::ADD).addLong(0, 2),
                                       FBEncode().addInt(123, 7).addLong(124, Wrap + SyncMapHeader::REMOVE)}));
    ASSERT_TRUE(army.Units().Contains(7));
    // Power would be 2 if the first header had been taken for record 7.
    EXPECT_EQ(army.Units()[7]->Power(), 1);
    EXPECT_EQ(army.Units().Count(), 1);

    root.NetSync(MsgDecode(FBEncode().addLong(SyncModel::PROP_SYNC_KEY, Wrap + 255).addInt(20, 1)));
    EXPECT_EQ(army.Level(), 0);
}

TEST_F(SyncTest, KeyDeclaredTwiceIsRefused)
{
    struct Faulty : Unit {
        Field<int> Again{this, 0};
    };
    // Key 0 already belongs to Power in Unit, and the clash is reported on construction, before
    // any data arrives.
    EXPECT_THROW(Faulty(), std::logic_error);
}

TEST_F(SyncTest, ModelsThatDeclareAlikeKeepTheirOwnValues)
{
    struct Scout : Unit {
        Field<int> Range{this, 5};
    };
    // The same keys as a unit's first three, held in other places.
    struct Reordered : InstanceModel {
        Field<bool> IsNew{this, 2};
        Field<int64_t> Power{this, 0};
        Field<int> Id{this, 1};
    };
    Unit unit;
    Scout scout;
    Reordered reordered;
    const FBEncode data = UnitData(3).addLong(0, 4).addBoolean(2, true).addInt(5, 6);
    for (SyncModel* model : std::initializer_list<SyncModel*>{&unit, &scout, &reordered})
        model->Sync(MsgDecode(data));
    // Only unit is synced again, so the 3 in the other two shows that models of like layout share
    // no values.
    unit.Sync(MsgDecode(UnitData(7)));

    EXPECT_EQ(unit.Id(), 7);
    EXPECT_EQ(scout.Id(), 3);
    EXPECT_EQ(scout.Range(), 6);
    EXPECT_EQ(reordered.Id(), 3);
    EXPECT_EQ(reordered.Power(), 4);
    EXPECT_TRUE(reordered.IsNew());
    // Copying needs the same declaration on both sides; matching keys and types in another order
    // are not enough.
    EXPECT_THROW(unit.CopyFrom(reordered), std::logic_error);
}

TEST_F(SyncTest, ModelsMayBeMadeOnSeveralThreads)
{
    // No other model here uses these keys, and the type is local, so its first construction may
    // happen on both threads at once.
    struct Rare : SyncModel {
        Field<int> First{this, 201};
        Field<int> Second{this, 202};
    };
    const auto make = [] {
        for (int i = 0; i < 100; ++i) {
            Rare rare;
            rare.Sync(MsgDecode(FBEncode().addInt(202, i)));
            if (rare.Second() != i)
                throw std::logic_error("a field was lost");
        }
    };
    auto other = std::async(std::launch::async, make);
    EXPECT_NO_THROW(make());
    // get() rethrows what make threw on the other thread, so a lost field there fails the test
    // too.
    EXPECT_NO_THROW(other.get());
}

TEST_F(SyncTest, ModelMapAddsMergesRemovesAndClears)
{
    std::vector<std::pair<int, int>> added;
    army.Units().OnElementAdded = Owned([&](int id, Ref<Unit> unit) { added.emplace_back(id, unit->Id()); });
    // Record 1 is added and then cleared. The element without a header is skipped, the one with
    // only an ID counts as an addition, and MODIFY creates the missing record 4, which leaves 6, 5
    // and 4.
    Sync(FBEncode().addArrayObject(1, {MapElement(1), MapElement(0, SyncMapHeader::CLEAR), MapElement(6).addInt(1, 6),
                                       FBEncode(), FBEncode().addInt(123, 5), MapElement(4, SyncMapHeader::MODIFY)}));
    Sync(FBEncode().addArrayObject(1, {MapElement(6).addLong(0, 9), MapElement(4, SyncMapHeader::REMOVE)}));

    EXPECT_THAT(army.Units().Dictionary().Keys(), ElementsAre(6, 5));
    // Record 6 is reported with Id 0 although 6 was sent, because the handler runs before the
    // fields are applied. Merging into it later raises no event.
    EXPECT_THAT(added, ElementsAre(Pair(1, 0), Pair(6, 0), Pair(5, 0), Pair(4, 0)));
    EXPECT_EQ(army.Units()[6]->Id(), 6);
    EXPECT_EQ(army.Units()[6]->Power(), 9);
    EXPECT_THROW(army.Units()[4], std::out_of_range);
}

TEST_F(SyncTest, ResetFlagEmptiesMarkedMapsOnce)
{
    Sync(
        FBEncode().addArrayObject(1, {MapElement(1)}).addArrayObject(2, {MapElement(1)}).addMapArrayInt(3, {{1, {1}}}));
    // The flag travels from the root down to the nested maps but empties nothing until their next
    // sync.
    root.SetSyncFlag(SyncObject::FLAG_SYNC_RESET);
    EXPECT_EQ(army.Units().Count(), 1);

    Sync(FBEncode().addArrayObject(1, {}).addArrayObject(2, {}).addMapArrayInt(3, {{2, {1}}}));
    // The flag was used up by the sync before, so key 3 joins key 2 instead of replacing it.
    Sync(FBEncode().addMapArrayInt(3, {{3, {1}}}));
    EXPECT_EQ(army.Units().Count(), 0);
    EXPECT_EQ(army.Veterans().Count(), 1);
    EXPECT_THAT(army.Troops().Dictionary().Keys(), ElementsAre(2, 3));
}

TEST_F(SyncTest, ArrayMapUpdatesInPlaceAndRemovesOnNull)
{
    Sync(FBEncode().addMapArrayInt(3, {{1, {1, 2}}, {2, {3}}}).addArrayInt(4, {1, 10, 2, 20}));
    const Ref<Ints> kept = army.Troops()[1];
    // An empty array removes key 2 from Troops, while key 1 keeps its array object, so the
    // reference taken above sees -9. In Pairs the numbers alternate between key and value, and the
    // trailing 3 has no value, so it is dropped.
    Sync(FBEncode().addMapArrayInt(3, {{1, {-9}}, {2, {}}}).addArrayInt(4, {2, 21, 3}));

    EXPECT_THAT(army.Troops().Dictionary().Keys(), ElementsAre(1));
    EXPECT_EQ(kept->At(0), -9);
    EXPECT_EQ(kept->At(1), 0);
    EXPECT_THAT(std::vector(army.Pairs().begin(), army.Pairs().end()), ElementsAre(Pair(1, 10), Pair(2, 21)));

    kept->Sync({});
    EXPECT_THAT(kept->Values(), IsEmpty());
}

// The numbers live in a block of their own that a longer list replaces and a shorter one reuses.
TEST(SyncArrayTest, ListsGrowShrinkAndCopyTheirNumbers)
{
    Ints list(2);
    list.Set(1, 4);
    EXPECT_THROW(list.Set(2, 5), std::out_of_range);
    // The clones must own their numbers: the syncs that follow write one, nine and two values to
    // the original.
    const Ref<Ints> before = list.Clone();

    list.Sync(MsgValue(std::vector{7}));
    list.Sync(MsgValue(std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const Ref<Ints> longer = list.Clone();
    list.Sync(MsgValue(std::vector{-1, -2}));
    list.Set(0, 10);

    EXPECT_THAT(before->Values(), ElementsAre(0, 4));
    EXPECT_THAT(longer->Values(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(list.Values(), ElementsAre(10, -2));
    // Reading past the end gives 0, where Set throws. Since a shorter list reuses the block,
    // lookups must go by the current length and not find the earlier 3.
    EXPECT_EQ(list.At(2), 0);
    EXPECT_TRUE(list.Contains(-2));
    EXPECT_FALSE(list.Contains(3));
}

TEST_F(SyncTest, ArraysMergeByPositionAndListsAreRebuilt)
{
    const std::vector first{UnitData(1).addString(3, "Ada"), UnitData(2), UnitData(3), UnitData(4)};
    const std::vector second{UnitData(7), FBEncode(), UnitData(8)};
    Sync(FBEncode().addArrayObject(5, first).addArrayObject(6, first));
    // Ranks merges by position: the empty element leaves 2 as it was, and the fourth unit is
    // dropped. Prizes is built anew and skips the empty element, so its first unit has lost the
    // name Ada that the one in Ranks keeps.
    Sync(FBEncode().addArrayObject(5, second).addArrayObject(6, second));

    const auto ids = [](const SyncList<Unit>& list) {
        std::vector<int> result;
        for (const auto& unit : list)
            result.push_back(unit->Id());
        return result;
    };
    EXPECT_THAT(ids(army.Ranks()), ElementsAre(7, 2, 8));
    EXPECT_THAT(ids(army.Prizes()), ElementsAre(7, 8));
    EXPECT_EQ(army.Ranks().Find([](const Unit& unit) { return unit.Name() == "Ada"; }), army.Ranks()[0]);
    EXPECT_EQ(army.Prizes()[0]->Name(), "");

    Sync(FBEncode().addArrayObject(5, {}).addArrayObject(6, {}));
    EXPECT_EQ(army.Ranks().Count() + army.Prizes().Count(), 0);
}

TEST_F(SyncTest, ClonesCopyElementsButShareAModelsChildren)
{
    Sync(FBEncode().addArrayObject(1, {MapElement(1).addInt(1, 5)}).addMapArrayInt(3, {{0, {4}}}));
    const auto units = army.Units().Clone();
    const auto troops = army.Troops().Clone();
    (*troops)[0]->Set(0, 99);
    Sync(FBEncode().addArrayObject(1, {MapElement(1).addInt(1, 6).addArrayInt(4, {3})}));

    EXPECT_EQ(army.Troops()[0]->At(0), 4);
    EXPECT_EQ((*units)[1]->Id(), 5);
    // The cloned unit has its own Id but shares the Skills object, so the 3 synced into the
    // original appears here as well.
    EXPECT_EQ((*units)[1]->Skills.Share()->At(0), 3);
    // The clone of Units carries over the version it was taken at, while the clone of Troops
    // starts again from 0.
    EXPECT_EQ(units->Version(), 1);
    EXPECT_EQ(troops->Version(), 0);
}

} // namespace
} // namespace velmor
