/*
 * Drives the whole client model through sync messages and checks what it derives from them: stocks
 * that grow with time, research levels, badges, progress bars and inventory slots. The fixture
 * adds table rows, syncs castles, heroes and game values, moves the clock where time matters and
 * then queries the client. Rows and messages must be in place before a query, since the answers
 * combine the two. The server clock tests stand apart and use small device clocks of their own, so
 * that wall time and running time can move separately.
 */
#include "data/ids/ResourceType.h"
#include "data/ids/SoldierType.h"
#include "data/tables/buildings/BowFactoryInfo.h"
#include "data/tables/buildings/FarmInfo.h"
#include "data/tables/buildings/TrainingGroupInfo.h"
#include "data/tables/buildings/WarehouseInfo.h"
#include "data/tables/buildings/WorkshopInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/SkillOfHeroExpInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/shop/VipInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "state/TestPlayer.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/shop/TradeModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/social/InboxModel.h"
#include "state/rules/castles/Production.h"

namespace velmor {

namespace {

class ClientModelTest : public TestPlayer {
protected:
    // The outer key is the quest group and the array begins with the quest id and its progress, so
    // {2, {102, 1, 1}} is quest 102 in group 2 with 1 done.
    void SyncQuests(const FBEncode::Entries<std::vector<int>>& quests)
    {
        const FBEncode line = MapElement(QuestLineId::Main).addInt(1, QuestLineId::Main).addMapArrayInt(2, quests);
        Sync(SyncElement(ClientModel::PROP_ACTIVITY).addArrayObject(0, {line}));
    }

    // Each makes 3600 gold and food, 315 peasants, 125 people and 36 bows an hour, and stores 5000.
    void AddProducingCastle(int id)
    {
        constexpr int Land = 28560;
        AddRow<FarmInfo>(1, [](auto& row) { row.BaseWorker = 1; });
        AddRow<WorkshopInfo>(1, [](auto& row) { row.BaseWorker = 1; });
        AddRow<TrainingGroupInfo>(1, [](auto& row) { row.BaseWorker = 1, row.MaxSoldier = 400; });
        AddRow<WarehouseInfo>(1, [](auto& row) { row.Capacity = 5000; });
        AddRow<BowFactoryInfo>(1, [](auto& row) { row.BowProfit = 36; });
        AddCastle(id, 100, Land);
        // These three buildings each tie up Land people, which is why the free population in the
        // growth test falls by 3 * 28560.
        for (const BuildingType type : {BuildingType::Farm, BuildingType::Workshop, BuildingType::TrainingGroup})
            Build(id, type, 0, Land);
        for (const BuildingType type : {BuildingType::House, BuildingType::Warehouse, BuildingType::BowFactory})
            Build(id, type);
    }
};

TEST_F(ClientModelTest, AWholeRoleFillsTheTree)
{
    // Makes castle 8 the capital of the player's kingdom. The role also owns castle 5, so
    // CapitalCastle has to choose, and level 6 is found in castle 8 alone.
    AddRow<KingdomInfo>(3, [](auto& row) { row.Capital = 8; });
    const FBEncode role[] = {
        SyncElement(0).addString(1, "u7").addString(2, "Mara").addInt(9, 3).addInt(14, 1000),
        SyncElement(1)
            .addLong(5, 70)
            .addInt(10, 30)
            .addInt(11, 25)
            .addArrayLong(17, {0, 11, 12, 13, 14, 15, 16})
            .addArrayInt(30, {6, 10})
            .addLong(45, 9),
        SyncElement(2).addArrayObject(
            0, {MapElement(5).addInt(1, 5),
                MapElement(8).addInt(1, 8).addArrayObject(2, {MapElement(1).addInt(1, 1).addInt(4, 6)})}),
        SyncElement(3)
            .addArrayObject(0, {MapElement(21).addInt(0, 21).addArrayInt(8, {14}).addArrayInt(12, {0, 77, 3})})
            .addInt(3, 21),
        SyncElement(4).addMapInt(0, {{9, 4}}).addMapArrayInt(1, {{78, {0, 78, 2}}}),
        SyncElement(5).addArrayInt(15, {1, 350}),
        SyncElement(6)
            .addMapArrayInt(0, {{0, {21, 14, 2, 100}}, {1, {22, 0, 2, 100}}})
            .addArrayObject(5, {MapElement(2).addInt(7, 2)}),
        SyncElement(7).addMapInt(0, {{12, 500}}),
        SyncElement(8).addArrayObject(0, {MapElement(1).addString(5, "Gift").addMapArrayInt(10, {{0, {4, 900}}})}),
        SyncElement(9).addArrayObject(0, {MapElement(1).addString(5, "Letter").addMapArrayInt(13, {{0, {21, 40}}})}),
        SyncElement(10).addObject(25, FBEncode().addInt(5, 1234)).addMapInt(45, {{2, 7}}),
        SyncElement(11).addArrayObject(0, {MapElement(4).addInt(5, 60)}),
    };
    for (const FBEncode& element : role)
        Sync(element);
    // Called after the last element, as the end of the load, before anything is queried.
    client.RoleLoadDidFinish();

    EXPECT_EQ(client.IndexModel().RoleId(), "Mara");
    EXPECT_TRUE(client.IsTutorialFinished());
    EXPECT_EQ(client.GameModel().PeakLevel(), 30);
    // The 15 is entry 5 of the array at key 17; its entries have different values, so reading a
    // neighbour would show.
    EXPECT_EQ(client.GameModel().Cavalries(), 15);
    EXPECT_TRUE(client.IsGameFeatureLocked(GameFeature::Arena));
    EXPECT_FALSE(client.IsGameFeatureLocked(GameFeature::GuildWar));
    EXPECT_EQ(client.CapitalCastle()->CastleLevel(), 6);
    EXPECT_EQ(client.MaxLevelOfBuilding(BuildingType::Headquarters), 6);
    const Ref<HeroModel> warlord = client.GetHero(client.UserHeroes().WarlordId());
    EXPECT_TRUE(warlord->HasTactics(14));
    EXPECT_EQ(warlord->SetEquipments().at(0)->Id(), 77);
    EXPECT_EQ(client.Inventory().GetItemCount(9), 4);
    EXPECT_EQ(client.Inventory().Equipments()[78]->ItemType(), 2);
    EXPECT_EQ(client.GetResourceAvailable(ResourceType::Cash), 70);
    EXPECT_EQ(client.GetResourceAvailable(ResourceType::GuildCoin), 350);
    EXPECT_EQ(client.GetResourceAvailable(ResourceType::ArenaCoin), 9);
    EXPECT_TRUE(client.IsHeroInDefense(21));
    EXPECT_FALSE(client.IsHeroInDefense(22)) << "a troop without a tactic does not defend";
    EXPECT_TRUE(client.BattleData().CombatReports()[2]->IsCampaign());
    EXPECT_EQ(client.GetPrice(PriceId::CreateGuild), 500);
    EXPECT_EQ(client.MailInbox().Inbox()[1]->Resources()[0]->Quantity(), 900);
    const Ref<GiftPack> letter = client.MailMsg().Inbox()[1];
    // The letter brings no items or resources, so it counts as empty, yet it is not an empty gift:
    // it still holds 40 experience for hero 21.
    EXPECT_TRUE(letter->IsEmpty());
    EXPECT_FALSE(letter->IsEmptyGift());
    EXPECT_EQ(letter->GetUpdateHeroes().At(21)->GainExp(), 40);
    EXPECT_EQ(client.BigJackpotCash(), 1234);
    EXPECT_EQ(client.GetContextTutorialStep(2), 7);
    EXPECT_EQ(client.TradeData().Records()[4]->Price(), 60);
}

TEST_F(ClientModelTest, ASecondLoadDropsOnlyTheQuestsThatAreNotSentAgain)
{
    SyncQuests({{1, {101, 0, 1}}, {2, {102, 0, 1}}});
    AddCastle(1);
    AddHero(1, {});
    Sync(Game().addLong(4, 10).addLong(5, 20));

    // The flag makes the next quest message replace the old quests, so 101 disappears. Other data
    // keeps merging: castle 1 and hero 1 stay beside the new ones, gold becomes 11 and cash, which
    // is not sent, remains 20.
    client.SetSyncFlag(SyncObject::FLAG_SYNC_RESET);
    SyncQuests({{2, {102, 1, 1}}});
    AddCastle(2);
    AddHero(2, {});
    Sync(Game().addLong(4, 11));

    const QuestLineModel& line = client.Activity().QuestLines().Line(QuestLineId::Main);
    EXPECT_FALSE(line.FindQuest(101));
    EXPECT_EQ(line.FindQuest(102)->Done(), 1);
    EXPECT_EQ(client.UserCastles().OccupiedCastles().Count(), 2);
    EXPECT_EQ(client.UserHeroes().Heroes().Count(), 2);
    EXPECT_EQ(client.GameModel().Gold(), 11);
    EXPECT_EQ(client.GameModel().Cash(), 20);

    // The test does not clear the flag itself. Group 3 joining group 2 shows that the replacement
    // ended with the first quest message.
    SyncQuests({{3, {103, 0, 1}}});
    EXPECT_EQ(line.ActiveGroups().Count(), 2) << "later changes merge again";
}

TEST(ServerClockTest, OnlyServerNowFollowsTheDeviceClock)
{
    struct SettableClock : Clock {
        double RealTime() const override { return Real; }
        int64_t UtcMilliseconds() const override { return Utc * 1000 + 500; }
        double Real = 20;
        int64_t Utc = 0;
    } device;
    constexpr int64_t MidnightAtUtc7 = 1388509200;
    device.Utc = MidnightAtUtc7 + 100;
    ServerClock server(device);
    // Until Reset is called, the device's own time is used.
    EXPECT_EQ(server.ServerNow(), device.Utc);

    server.Reset(MidnightAtUtc7, 7 * 3600);
    device.Utc += 7200;
    EXPECT_EQ(server.ServerNow(), MidnightAtUtc7 + 7200);
    // Both readings advance by the device's 7200 seconds, but this one keeps the fraction, the 500
    // milliseconds in UtcMilliseconds.
    EXPECT_EQ(server.ServerNow2(), MidnightAtUtc7 + 7200.5);
    // Two hours have passed on the wall clock, yet the hour is still 0, because it follows
    // RealTime, which has not moved.
    EXPECT_EQ(server.Hour(), 0);

    // 25 hours and 125 seconds after local midnight wrap past a full day to 01:02:05. Real starts
    // at 20, so the result also depends on counting from the moment of Reset.
    device.Real += 25 * 3600 + 125;
    EXPECT_EQ(std::tuple(server.Hour(), server.Minute(), server.Second()), std::tuple(1, 2, 5));
}

// The weekend is the server's local day at login, and it stays so while the session runs on.
TEST(ServerClockTest, TheWeekendIsTheServersDayAtLogin)
{
    struct SettableClock : Clock {
        double RealTime() const override { return Real; }
        int64_t UtcMilliseconds() const override { return Utc * 1000; }
        double Real = 0;
        int64_t Utc = 0;
    } device;
    // 2026-01-02 was a Friday.
    constexpr int64_t FridayMidnightUtc = 1767312000;
    constexpr int Hour = 3600;
    // The zone is added before the day is taken: Friday 23:00 with two hours added is Saturday
    // 01:00, and Saturday 00:00 with one hour less is still Friday. Times before 1970 are
    // negative, and C++ division rounds toward zero, so -5 * 86400 + 1 needs care to land on day
    // -5.
    const struct {
        int64_t serverTime;
        int zone;
        bool weekend;
    } cases[] = {
        {FridayMidnightUtc + 23 * Hour, 0, false},
        {FridayMidnightUtc + 23 * Hour, 2 * Hour, true}, // already Saturday where the server is
        {FridayMidnightUtc + 24 * Hour, 0, true},
        {FridayMidnightUtc + 71 * Hour, 0, true},  // Sunday's last hour
        {FridayMidnightUtc + 72 * Hour, 0, false}, // Monday
        {FridayMidnightUtc + 24 * Hour, -1 * Hour, false},
        {-1, 0, false}, // 1969-12-31, a Wednesday
        {-2 * 86400 + 1, 0, false},
        {-5 * 86400 + 1, 0, true}, // 1969-12-27, a Saturday
    };
    for (const auto& [serverTime, zone, weekend] : cases) {
        ServerClock server(device);
        server.Reset(serverTime, zone);
        EXPECT_EQ(server.IsServerWeekend(), weekend) << serverTime << " " << zone;
    }
    ServerClock server(device);
    server.Reset(FridayMidnightUtc + 24 * Hour, 0);
    // Two days after Saturday is Monday on both device clocks, but the answer stays as it was at
    // Reset.
    device.Real += 2 * 86400;
    device.Utc += 2 * 86400;
    EXPECT_TRUE(server.IsServerWeekend()) << "the stored date is not advanced";
}

// An offset of more than 68 years does not fit an int, and a cut-off one moved the clock by 136 years.
TEST(ServerClockTest, AServerTimeFarFromTheDevicesIsKeptWhole)
{
    struct FixedClock : Clock {
        double RealTime() const override { return 0; }
        int64_t UtcMilliseconds() const override { return Utc * 1000; }
        int64_t Utc = 0;
    } device;
    constexpr int64_t In2026 = 1798761600;
    constexpr int64_t In2099 = 4091990400;
    // The first pair is 2293228800 seconds apart, more than the 2147483647 an int holds. The last
    // has the same distance with a negative sign, for a device that runs ahead of the server.
    for (const auto& [deviceTime, serverTime] :
         {std::pair(In2026, In2099), std::pair(int64_t{0}, In2099), std::pair(In2099, In2026)}) {
        device.Utc = deviceTime;
        ServerClock server(device);
        server.Reset(serverTime, 0);
        EXPECT_EQ(server.ServerNow(), serverTime) << deviceTime;
        EXPECT_EQ(server.ServerNow2(), static_cast<double>(serverTime)) << deviceTime;
    }
}

TEST_F(ClientModelTest, ResourcesGrowUntilTheWarehousesAreFull)
{
    AddProducingCastle(1);
    AddProducingCastle(2);
    // Starting values for the sums below: 12000 food, 1000 gold, 5 peasants, and 3 and 7 pieces of
    // equipment. After one hour two castles give 1000 + 2 * 3600 = 8200 gold, 5 + 2 * 315 = 635
    // peasants and 7 + 2 * 36 = 79 bows.
    Sync(Game().addLong(3, 12000).addLong(4, 1000).addArrayLong(17, {0, 5}).addLong(18, 3).addLong(19, 7));
    SyncCastle(MapElement(1).addLong(4, 100).addLong(8, 300));
    const auto population = [&] { return client.GetCastle(1)->RealPop(client.ServerNow(), client); };

    clock.Advance(3600);
    EXPECT_EQ(client.GetResourceAvailable(ResourceType::Gold), 8200);
    EXPECT_EQ(client.RealPeasants(), 635);
    EXPECT_EQ(client.RealSoldierEquipments(SoldierType::Archer), 79);
    EXPECT_EQ(population(), 225);
    // The result is negative, -85455: free population is not held at 0 when the buildings need
    // more people than live there.
    EXPECT_EQ(client.GetCastle(1)->RealFreePop(client.ServerNow(), client), 225 - 3 * 28560);

    clock.Advance(4 * 3600);
    // Five hours have passed in total. Uncapped, gold would be 37000 and bows 367; two warehouses
    // of 5000 stop gold at 10000, and two groups of 400 stop the peasants at 800. The castle's
    // people stop at its own limit of 300.
    EXPECT_EQ(client.RealGold(), 10000);
    EXPECT_EQ(client.RealPeasants(), 800);
    EXPECT_EQ(client.RealSoldierEquipments(SoldierType::Archer), 200);
    EXPECT_EQ(population(), 300);
    EXPECT_EQ(client.GetResourceAvailable(ResourceType::Food), 12000) << "a stock above the limit is not cut";
    EXPECT_EQ(client.RealSoldierEquipments(SoldierType::Infantry), 3) << "no castle has that factory";
    EXPECT_EQ(client.RealSoldierEquipments(SoldierType::Peasant), 0);
}

TEST_F(ClientModelTest, ACastleWithoutBuildingsAddsNothing)
{
    AddProducingCastle(1);
    const CastleModel& bare = AddCastle(2, 100, 1000);
    SyncCastle(MapElement(2).addLong(4, 100).addLong(8, 300));
    JoinKingdom(99);
    clock.Advance(10);

    // The producing castle makes one gold a second, so 10 after ten seconds leaves nothing for the
    // bare one.
    EXPECT_EQ(client.RealGold(), 10);
    EXPECT_EQ(bare.RealFreePop(client.ServerNow() + 3600, client), 100);
    // Land alone would yield the base amount.
    EXPECT_EQ(DataHelper::PopPerHour(bare, client), 0);
    EXPECT_EQ(DataHelper::FoodPerHour(bare, client, 1), 0);
    EXPECT_EQ(bare.CastleLevel(), 0);
    EXPECT_FALSE(client.CapitalCastle());
}

TEST_F(ClientModelTest, TurnsComeBackUpToTheirLimit)
{
    // A turn returns for each full 180 seconds: 359 seconds give one, 360 give two. Half an hour
    // brings ten, which lifts 595 to the limit of 600, while a stock of 650 already above it is
    // neither raised nor cut.
    const struct {
        int Stored, Seconds, Turns;
    } cases[] = {{10, 179, 10}, {10, 359, 11}, {10, 360, 12}, {595, 1800, 600}, {650, 1800, 650}};
    for (const auto& [stored, seconds, turns] : cases) {
        Sync(Game().addInt(2, stored).addLong(8, client.ServerNow() - seconds));
        EXPECT_EQ(client.RealTurns(), turns) << stored << " after " << seconds;
    }
}

TEST_F(ClientModelTest, ResearchOpensAndAdvancesLevelByLevel)
{
    // A position's children are its levels in order, so its level is the number of them already
    // done.
    AddRow<ResearchPosInfo>(1, [](auto& row) { row.Child = {11, 12, 13}; });
    // Meeting one entry of NeedAtleastOne is enough: the position opens once position 1 has a
    // level, although 9 and 2 have none.
    AddRow<ResearchPosInfo>(2, [](auto& row) { row.Child = {21}, row.NeedAtleastOne = {9, 2, 1}; });
    AddRow<ResearchPosInfo>(3, [](auto& row) { row.Child = {31}; });
    AddRow<ResearchPosInfo>(4, [](auto& row) { row.Child = {41}; });
    AddRow<ResearchPosInfo>(5, [](auto&) {});
    AddRow<ResearchInfo>(11, [](auto&) {});
    AddRow<ResearchInfo>(21, [](auto&) {});
    AddRow<ResearchInfo>(31, [](auto& row) { row.RequireOtherResearch = 12; });
    const auto levels = [&] {
        return std::vector{client.ResearchLevel(1), client.ResearchLevel(2), client.ResearchLevel(3)};
    };

    Sync(Game().addMapInt(28, {{11, 5000}}).addInt(29, 2));
    EXPECT_EQ(levels(), (std::vector{0, -1, -1}));
    Sync(Game().addMapInt(26, {{11, 1}}));
    EXPECT_EQ(levels(), (std::vector{1, 0, -1}));
    // Finished research merges, so 11 and 12 together put position 1 at level 2, and 12 also opens
    // position 3. The entry for 21 has time 0 and is not running, which leaves 13 as the one busy
    // slot out of two.
    Sync(Game().addMapInt(26, {{12, 1}}).addMapInt(28, {{13, 9000}, {21, 0}}));
    EXPECT_EQ(levels(), (std::vector{2, 0, 0}));

    EXPECT_EQ(client.ResearchingId(1), 13);
    EXPECT_EQ(client.ResearchingIds(), std::vector{13});
    EXPECT_EQ(client.AvailableResearchSlot(), 1);
    // Position 4 has a child without a ResearchInfo row, position 5 has no children and position 6
    // has no row. They must read as locked rather than fail.
    for (const int positionWithMissingRows : {4, 5, 6})
        EXPECT_EQ(client.ResearchLevel(positionWithMissingRows), ClientModel::ResearchLocked);
}

TEST_F(ClientModelTest, TheArmyBadgeAsksForRecruitsOrMorale)
{
    const int later = static_cast<int>(client.ServerNow()) + 60;
    Sync(Game().addInt(7, 91));
    EXPECT_FALSE(client.IsNotifyArmy());
    Sync(Battle().addArrayInt(4, {0, 1, 1, 1}));
    Sync(Game().addArrayInt(23, {0, 0, 0, 0, later}));
    EXPECT_TRUE(client.IsNotifyArmy());
    // The array replaces the previous one. With the later time at entry 3 the badge goes out,
    // whereas at entry 4 it stayed lit; then morale alone lights it again, at 90 but not at 91.
    Sync(Game().addArrayInt(23, {0, 0, 0, later}));
    EXPECT_FALSE(client.IsNotifyArmy());
    Sync(Game().addInt(7, 90));
    EXPECT_TRUE(client.IsNotifyArmy());
}

TEST_F(ClientModelTest, ABuildingReportsEachChangeOfLevel)
{
    using Change = std::tuple<int, int, int>;
    std::vector<Change> changes;
    // Declared after the list, so it is destroyed first, before the vector its callback writes to.
    const Owner owner;
    client.UserCastles().OnBuildingLevelUpdated =
        owner.Owned([&](int castleId, int previous, const BuildingModel& building) {
            changes.emplace_back(castleId, previous, building.Level());
        });
    // The first 3 is a change from level 0, the repeated 3 reports nothing, and 4 reports the step
    // from 3.
    for (const int level : {3, 3, 4})
        SyncCastle(MapElement(7).addInt(1, 7).addArrayObject(2, {MapElement(2).addInt(4, level)}));
    EXPECT_EQ(changes, (std::vector<Change>{{7, 0, 3}, {7, 3, 4}}));
}

TEST_F(ClientModelTest, ProgressBarsEndAtTheLastLevel)
{
    // Rows hold total experience, so a bar shows the total less the row of the current level:
    // 11830 at level 118 gives 11830 - 11800 = 30, out of the 100 up to level 119.
    for (const int level : {118, 119, 120})
        AddRow<HeroExpInfo>(level, [&](auto& row) { row.Exp = level * 100; });
    for (const int level : {1, 2}) {
        AddRow<SkillOfHeroExpInfo>(level, [&](auto& row) { row.Exp = level * 10; });
        AddRow<VipInfo>(level, [&](auto& row) { row.Exp = level * level * 100; });
    }
    const Ref<HeroModel> hero = AddHero(1, {});
    const auto bars = [&] {
        return std::vector{hero->Exp(), hero->ExpUp(), hero->SkillExp(), hero->SkillExpUp(),
                           client.VipExpToNextLevel()};
    };

    SyncHero(MapElement(1).addLong(3, 11830).addInt(4, 118).addArrayInt(6, {5, 14, 1}));
    Sync(Game().addArrayInt(37, {1, 150}));
    EXPECT_EQ(bars(), (std::vector{30, 100, 4, 10, 250}));

    // Level 119 acts as the last one even though a row for 120 exists, so the hero's bar is full
    // at 7 of 7.
    SyncHero(MapElement(1).addLong(3, 11907).addInt(4, 119).addArrayInt(6, {5, 25, 2}));
    Sync(Game().addArrayInt(37, {2, 410}));
    EXPECT_EQ(bars(), (std::vector{7, 7, 5, 0, 390}));

    Sync(Game().addArrayInt(37, {2, 1000}));
    EXPECT_EQ(client.GameModel().VipInfo().Exp(), 600) << "what is earned at the last level is shown whole";
    // Level 1 begins at 100 and level 2 at 400, so the bar stops at 300 instead of showing 900. At
    // level 2 nothing follows, and 1000 - 400 = 600 is shown uncut.
    Sync(Game().addArrayInt(37, {1, 1000}));
    EXPECT_EQ(client.GameModel().VipInfo().Exp(), 300) << "below it, never past the next level";
}

TEST_F(ClientModelTest, OnlyWhatIsHeldAndBulkyTakesASlot)
{
    AddRow<ItemInfo>(1, [](auto& row) { row.Slot = 1; });
    AddRow<ItemInfo>(2, [](auto& row) { row.Slot = 0; });
    AddRow<ItemInfo>(3, [](auto& row) { row.Slot = 1; });
    Sync(SyncElement(ClientModel::PROP_INVENTORY)
             .addMapInt(0, {{1, 5}, {2, 5}, {3, 0}, {99, 1}})
             .addMapInt(2, {{1, 250}, {2, 0}}));
    // Item 2 has Slot 0 and item 3 a count of 0, which leaves items 1 and 99 for the two slots,
    // though no row is added for 99. The 250 gems of one kind share a single slot.
    EXPECT_EQ(client.Inventory().NumItemSlots(), 2);
    EXPECT_EQ(client.Inventory().NumGemSlots(), 1);
    // Nothing is known about equipment 5, but the result can still be read and gives 0.
    EXPECT_EQ(client.Inventory().GetEquipAttributes(5)->Strength(), 0);
}

} // namespace

} // namespace velmor
