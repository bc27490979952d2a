/*
 * Plays castle, army, research, quest and account requests through a joined client session and
 * checks what the client's models show afterwards. A test notes the starting amounts, sends a NET_
 * request with Reply(), reads Outcome() and compares the models with those amounts; for a refusal
 * it also looks for a phrase in error. Edit prepares the role on the sandbox side, Pass moves time
 * on, and Until waits for a result to reach the client.
 */
#include "SandboxPlayer.h"
#include "data/ids/ItemId.h"
#include "data/tables/buildings/BuildingLevel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/requests/quests/QuestResponses.h"
#include "state/rules/castles/Construction.h"
#include "state/rules/castles/Production.h"

namespace velmor {

namespace {

using testing::HasSubstr;

class Handlers : public SandboxTest {
protected:
    static constexpr int IdleHero = 6;
    static constexpr int OtherIdleHero = 7;
    // Both take an hour off a timer: the item is used up from the bag, the offer is paid in cash.
    static constexpr int HourItem = 23;
    static constexpr int HourOffer = 13;
    static constexpr int NavyPosition = 5;
    static constexpr int NavyResearch = 501;

    Handlers() { Join(); }

    // Looked up again on each call and dereferenced unchecked, so the capital and its farm must
    // exist in the starting role.
    CastleModel& Castle() { return *Client().GetCastle(Capital); }
    BuildingModel& Farm() { return *Castle().GetBuilding(BuildingType::Farm); }
    int Items(int id) { return Client().Inventory().GetItemCount(id); }
};

// Gold goes through CostGoldUpgradeBuilding, which takes the client's state into account, while
// food and granite are charged as the table has them. The end is checked at its edge: still level
// 6 one second before the timer runs out, then level 7 after one more second without another
// request.
TEST_F(Handlers, AnUpgradeCostsResourcesAndItsEndIsPushed)
{
    const int64_t gold = Game().Gold(), food = Game().Food();
    const int granite = Items(ItemId::HoaCuong);
    Session().NET_UpgradeBuilding(Capital, BuildingType::Farm, 7, 0, Reply());
    ASSERT_TRUE(Outcome()) << error;
    const BuildingLevel cost = BuildingLevel::Get(BuildingType::Farm, 7);
    EXPECT_EQ(Game().Gold(), gold - DataHelper::CostGoldUpgradeBuilding(cost.CostGold, Client()));
    EXPECT_EQ(Game().Food(), food - cost.CostFood);
    EXPECT_EQ(Items(ItemId::HoaCuong), granite - cost.CostHoaCuong);

    Pass(Farm().UpgradeTimer(Client().ServerNow()) - 1);
    // Changes nothing in the role; the level read after it shows that the upgrade has not finished
    // early.
    Edit([](sandbox::Role&) {});
    EXPECT_EQ(Farm().Level(), 6);
    Pass(1);
    Until([&] { return Farm().Level() == 7; });
    EXPECT_EQ(Castle().FinishedUpgradeAt(), 0);
}

// The price is built from the food, the adjusted gold, the granite and the adjusted build time.
// Cash stands in for the resources, so the gold must stay as it was.
TEST_F(Handlers, CashFinishesAnUpgradeAtOnce)
{
    const BuildingLevel cost = BuildingLevel::Get(BuildingType::Farm, 7);
    const int price = DataHelper::CashToUpgradeBuilding(
        cost.CostFood, DataHelper::CostGoldUpgradeBuilding(cost.CostGold, Client()), cost.CostHoaCuong,
        DataHelper::CostTimeUpgradeBuilding(cost.BuildTime, Castle(), Client()));
    const int64_t gold = Game().Gold(), cash = Game().Cash();
    Session().NET_UpgradeBuilding(Capital, BuildingType::Farm, 7, price, Reply(), false);
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Farm().Level(), 7);
    EXPECT_EQ(Game().Cash(), cash - price);
    EXPECT_EQ(Game().Gold(), gold);
}

// The timer starts at 11,100 seconds. Two hour items take off 7,200 and leave 3,900, which is too
// long for a free skip; the cash offer takes off 3,600 more and leaves 300, which is short enough.
TEST_F(Handlers, SpeedUpsShortenATimerIntoTheFreeWindow)
{
    Edit([](sandbox::Role& role) {
        role.GetBuilding(Capital, BuildingType::Farm).UpgradeEndsAt = role.SettledAt + 11'100;
    });
    const int held = Items(HourItem);
    const int64_t cash = Game().Cash();
    Session().NET_BuyReduceCooldown(0, 0, 0, Capital, BuildingType::Farm, HourItem, 2, Reply());
    ASSERT_TRUE(Outcome()) << error;
    Session().NET_SkipUpgradeBuilding(Capital, BuildingType::Farm, 0, Reply());
    EXPECT_FALSE(Outcome());
    Session().NET_BuyReduceCooldown(HourOffer, 11, 0, Capital, BuildingType::Farm, 0, 1, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Farm().UpgradeTimer(Client().ServerNow()), 300);
    Session().NET_SkipUpgradeBuilding(Capital, BuildingType::Farm, 0, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Farm().Level(), 7);
    EXPECT_EQ(Items(HourItem), held - 2);
    EXPECT_EQ(Game().Cash(), cash - 11);
}

// The steps run in this order on the same castle. The harvest is measured afresh before each one,
// so every step has to raise it by itself.
TEST_F(Handlers, EachWayOfManagingACastleRaisesItsHarvest)
{
    // Lambdas hold each request back until its turn, so the worker and land figures are read after
    // the earlier steps have taken effect.
    const std::function<void()> steps[] = {
        [&] { Session().NET_AssignHeroFunc(Capital, BuildingType::Farm, IdleHero, Reply()); },
        [&] { Session().NET_PhatChan(Capital, 8, IdleHero, Reply()); },
        [&] {
            Session().NET_FillWorkers(Capital, BuildingType::Farm, static_cast<int>(Farm().Workers()) + 900, Reply());
        },
        [&] {
            Session().NET_ManageLand(Capital, BuildingType::Farm, static_cast<int>(Castle().LandFarm()) + 40,
                                     OtherIdleHero, Reply());
        },
    };
    for (const auto& step : steps) {
        const int64_t before = DataHelper::FoodPerHour(Castle(), Client());
        step();
        ASSERT_TRUE(Outcome()) << error;
        EXPECT_GT(DataHelper::FoodPerHour(Castle(), Client()), before);
    }
    EXPECT_EQ(Farm().Staff(), IdleHero);

    // Added up before the request, because taking the support moves it into the population.
    const int64_t expected = Castle().Pop() + Castle().PopSupport();
    Session().NET_TakePopSupport(Capital, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Castle().Pop(), expected);
}

// A hundred riders cost 200 peasants and 100 horses at once but join only when the timer runs out.
// Until then their recruiter is busy and cannot drill; afterwards the same request succeeds and
// adds 5 to the morale.
TEST_F(Handlers, RecruitsArriveWhenTheirHeroIsFreeAgain)
{
    const int64_t riders = Game().Cavalries(), peasants = Game().Peasants(), horses = Game().Horses();
    const int turns = Game().Turn(), morale = Game().NhietHuyet();
    Session().NET_MoBinh(SoldierType::Cavalry, 100, IdleHero, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Game().Peasants(), peasants - 200);
    EXPECT_EQ(Game().Horses(), horses - 100);
    EXPECT_LT(Game().Turn(), turns);
    Session().NET_LuyenBinh(5, IdleHero, Reply());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("busy"));

    Pass(Game().MoBinhTimer(SoldierType::Cavalry, Client().ServerNow()));
    Until([&] { return Game().Cavalries() == riders + 100; });
    Session().NET_LuyenBinh(5, IdleHero, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Game().NhietHuyet(), morale + 5);
}

// Starting the research leaves no free slot, and skipping the delay finishes it without waiting.
// The navy's level going from 0 to 1 shows that the effect arrives along with the finished mark.
TEST_F(Handlers, ResearchTakesASlotAndUnlocksItsEffect)
{
    ASSERT_EQ(Client().BattleData().SoldierLevel()[SoldierType::Navy], 0);
    Session().NET_Research(2, NavyPosition, NavyResearch, 0, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Client().AvailableResearchSlot(), 0);
    Session().NET_SkipResearchDelay(NavyResearch, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_TRUE(Client().IsReseached(NavyResearch));
    EXPECT_EQ(Client().BattleData().SoldierLevel()[SoldierType::Navy], 1);
}

// Each request is paired with a phrase its error must contain, so a refusal for the wrong reason
// fails the test too.
TEST_F(Handlers, WhatCannotBeDoneOrPaidIsRefusedAndChangesNothing)
{
    // With no food in stock, an otherwise valid farm upgrade and infantry recruitment are refused
    // for that alone.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Food] = 0; });
    const int64_t gold = Game().Gold(), cash = Game().Cash();
    const int turns = Game().Turn();
    PlayerSession& s = Session();
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Not enough Food", [&] { s.NET_UpgradeBuilding(Capital, BuildingType::Farm, 7, 0, Reply()); }},
        {"price", [&] { s.NET_UpgradeBuilding(Capital, BuildingType::Farm, 7, 1, Reply(), false); }},
        {"level", [&] { s.NET_UpgradeBuilding(Capital, BuildingType::Farm, 9, 0, Reply()); }},
        {"castle", [&] { s.NET_UpgradeBuilding(17, BuildingType::Farm, 2, 0, Reply()); }},
        {"Not enough Food", [&] { s.NET_MoBinh(SoldierType::Infantry, 100, IdleHero, Reply()); }},
        {"that many", [&] { s.NET_MoBinh(SoldierType::Infantry, -50, IdleHero, Reply()); }},
        {"Research these", [&] { s.NET_MoBinh(SoldierType::Navy, 1, IdleHero, Reply()); }},
        {"Nobody", [&] { s.NET_SkipMobinhTime(-1, 0, Reply()); }},
        {"idle people", [&] { s.NET_FillWorkers(Capital, BuildingType::Farm, 1'000'000, Reply()); }},
        {"that much", [&] { s.NET_ManageLand(Capital, BuildingType::Farm, INT_MIN, IdleHero, Reply()); }},
        {"that much", [&] { s.NET_PhatChan(Capital, 50, IdleHero, Reply()); }},
        {"next level", [&] { s.NET_Research(2, NavyPosition, NavyResearch + 1, 0, Reply()); }},
        {"locked", [&] { s.NET_Research(2, 9999, 1, 0, Reply()); }},
        {"Not enough", [&] { s.NET_BuyReduceCooldown(0, 0, 0, 6, BuildingType::Workshop, HourItem, 99, Reply()); }},
        {"not done", [&] { s.NET_GetQuestReward(QuestLineId::Daily, 1, 2001, Reply()); }},
    };
    for (const auto& [reason, send] : cases) {
        send();
        EXPECT_FALSE(Outcome()) << reason;
        EXPECT_THAT(error, HasSubstr(reason));
    }
    EXPECT_EQ(Game().Gold(), gold);
    EXPECT_EQ(Game().Cash(), cash);
    EXPECT_EQ(Game().Turn(), turns);
}

// Each quest is claimed twice, and the second try must fail. The loop relies on a successful claim
// moving the current quest on; if a claim goes wrong, the assertion leaves the test instead of
// looping forever.
TEST_F(Handlers, AChapterIsClaimedQuestByQuest)
{
    const int chapter = Client().Activity().CurrentChapterQuestId();
    const int64_t gold = Game().Gold();
    Session().NET_AssignHeroFunc(Capital, BuildingType::Farm, IdleHero, Reply());
    ASSERT_TRUE(Outcome()) << error;
    while (const auto quest = Client().GetCurrentNewbieQuest()) {
        const int id = quest->QuestId();
        for (const bool first : {true, false}) {
            Session().NET_NewBieQuestGetReward(id, Reply());
            ASSERT_EQ(Outcome(), first) << error;
        }
    }
    // This callback sets outcome itself instead of using Reply(), so the last quest's result is
    // cleared first, or it could be taken for the chapter's.
    outcome.reset();
    Session().NET_GetChapterQuestReward(chapter, Owned([this](const GetChapterQuestRewardResponse& reply) {
                                            outcome = reply.Success() && !reply.Gift->IsEmpty();
                                        }));
    ASSERT_TRUE(Outcome()) << error;
    // The quest and chapter claims together bring 2,880 + 3,000 = 5,880 gold.
    EXPECT_EQ(Game().Gold(), gold + 4 * 720 + 3000);
    EXPECT_TRUE(Client().Activity().QuestLines().Line(chapter + 1).HasQuests());
    EXPECT_EQ(Client().Activity().CurrentChapterQuestId(), chapter + 1);
}

// The role's name and the login name are separate: after the rename to Aldric II, the account
// still logs in as Aldric.
TEST_F(Handlers, AnAccountIsRenamedGivenANewPasswordAndReset)
{
    Session().NET_ChangeRoleName("Aldric II", Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Client().IndexModel().RoleId(), "Aldric II");
    Session().NET_ChangePassword("wrong", "new", Reply());
    EXPECT_FALSE(Outcome());
    Session().NET_ChangePassword("secret", "new", Reply());
    EXPECT_TRUE(Outcome());
    Session().NET_ResetAccount("RESET", Client().GetPrice(PriceId::ResetAccount), Reply(), false);
    EXPECT_TRUE(Outcome());

    // A second connection shows what outlives the reset: the account keeps its new password, while
    // a role can be created again, even under the name used before.
    SandboxPlayer& again = Connect();
    EXPECT_FALSE(LogIn(again, "Aldric", "secret"));
    ASSERT_TRUE(LogIn(again, "Aldric", "new"));
    again.Session.NET_CreateRole("Aldric II", 2, {});
    Until([&] { return again.Session.IsRoleLoaded; });
    EXPECT_EQ(again.Session.Client().IndexModel().KingdomId(), 2);
}

} // namespace

} // namespace velmor
