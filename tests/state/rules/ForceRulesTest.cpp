/*
 * Checks how a player's battle force is validated, counted, saved and restored, and how soldier
 * damage and hit points are worked out. The fixture fills the data tables with four heroes, one
 * map and a small stock of soldiers, and the expected troop numbers follow from these. ForceOf
 * turns plain lists into the force objects that the rules take, and Restored turns a loaded force
 * back into lists. Saving and loading meet in the fixture's Preferences and depend on who is
 * signed in, so the order of sign-in, save and restore matters within a test.
 */
#include "data/tables/battle/MapInfo.h"
#include "data/tables/battle/SoldierDetailInfo.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/battle/TerrainInfo.h"
#include "data/tables/guild/LMResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "engine/storage/Preferences.h"
#include "state/TestPlayer.h"
#include "state/local/LocalAttackInfo.h"
#include "state/local/LocalUser.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/guild/GuildModel.h"
#include "state/rules/battle/ForcePowerHelper.h"
#include "state/rules/battle/Forces.h"
#include "state/rules/battle/SoldierStats.h"
#include "state/rules/guild/GuildResearch.h"

namespace velmor {

namespace {

using namespace DataHelper;

/// Each is hero, tactic, soldier type and number.
using Troops = std::vector<std::vector<int>>;

// A troop's place in the list is its base number, so the force has exactly as many bases as the
// list has entries.
Ref<ArmyForceParams> ForceOf(const Troops& troops)
{
    const auto force = MakeRef<ArmyForceParams>(static_cast<int>(troops.size()));
    for (const auto& [base, troop] : *force)
        troop->Sync(MsgValue(troops[base]));
    return force;
}

class ForceRulesTest : public TestPlayer {
protected:
    // Heroes 1 to 4 know tactic 7 and lead 100 soldiers of any type.
    ForceRulesTest()
    {
        // One id serves as both soldier type and hero. A soldier takes 2 units, so a hero's 201
        // makes 201 / 2 = 100 soldiers, rounded down.
        for (int id = 1; id <= 4; ++id) {
            AddRow<SoldierInfo>(id, [](auto& row) { row.Unit = 2; });
            AddHero(id, {.Soldiers = 201});
            SyncHero(MapElement(id).addArrayInt(7, {7}));
        }
        AddRow<MapInfo>(1, [](auto& row) { row.Terrains = {1, 1, 2, 1, 1, 1}; });
        AddRow<TerrainInfo>(1, [](auto& row) { row.CanDeploySoldiers = {2, 3}; });
        AddRow<TerrainInfo>(2, [](auto& row) { row.CanDeploySoldiers = {3, 4}, row.BonusSoldier = 4; });
        // Indexed by soldier type: 150 of type 2, 500 each of types 3 and 4. The 150 cannot fill
        // two troops of 100, so the second one runs short.
        Sync(Game().addArrayLong(17, {0, 0, 150, 500, 500}));
        SignIn("u1");
    }

    // Step 1000 is far enough for a saved force to be restored; 999 is not.
    void SignIn(const std::string& userId, int tutorialStep = 1000)
    {
        Sync(SyncElement(ClientModel::PROP_INDEX).addString(1, userId).addInt(14, tutorialStep));
    }

    // Loads from the preferences on each call, so the stock is shared out anew from base 0.
    Troops Restored(int numBases)
    {
        Troops troops;
        const Ref<ArmyForceParams> force = GetLocalAttackInfo(1, numBases, client, preferences);
        for (const auto& [base, troop] : *force)
            troops.push_back({troop->HeroId(), troop->ChienPhapId(), troop->SoldierId(), troop->DeployedNumber()});
        return troops;
    }

    const std::vector<int> none{0, 0, 0, 0};
    Preferences preferences;
};

TEST_F(ForceRulesTest, TroopsMustStandOnTheFirstBases)
{
    const std::vector<int> troop{1, 7, 2, 10};
    // Only the first three bases are judged: a troop on the fourth passes despite the gap before
    // it, while the same gap inside the three fails. A hero with 0 soldiers does not count as a
    // troop.
    const std::pair<Troops, bool> cases[] = {
        {{troop, none, none}, true},   {{troop, troop, none, troop}, true}, {{troop}, true},
        {{troop, none, troop}, false}, {{none, troop, none}, false},        {{{1, 7, 2, 0}, none, none}, false}};
    for (const auto& [troops, valid] : cases)
        EXPECT_EQ(IsFightingForcesValid(*ForceOf(troops), 3), valid) << testing::PrintToString(troops);
}

TEST_F(ForceRulesTest, CountersSkipLostHeroesAndShortTroops)
{
    Sync(Battle().addInt(1, 4));
    // Hero 2 is one soldier short, hero 9 is not the player's, and hero 3 brings no soldiers. The
    // first count takes no client, so it still includes hero 9.
    const auto force = ForceOf({{1, 7, 2, 100}, {2, 7, 2, 99}, {9, 7, 2, 100}, {3, 7, 0, 0}});
    EXPECT_EQ(NumDeployHeroes(*force), 3);
    EXPECT_EQ(CheckNotifyForces(*force, client), 2);
    EXPECT_EQ(CheckNotofyForcesWithFullSoldier(*force, client), 3);
    EXPECT_EQ(CheckNotofyForcesWithFullSoldier(*ForceOf({none}), client), -1);
    // In units, not soldiers: (100 + 99 + 100) * 2 = 598. The maximum below is 3 * 201 = 603 for
    // the three owned heroes, hero 3 included.
    EXPECT_EQ(NumDeploySoldiers(*force), 598);
    EXPECT_EQ(NumMaxDeploySoldiers(*force, client), 603);
}

TEST_F(ForceRulesTest, TheRememberedForceIsFittedToMapAndStock)
{
    SaveLocalAttackInfo(*ForceOf({{1, 7, 2, 5}, {2, 7, 4, 5}, {3, 7, 2, 5}, {4, 8, 2, 5}, {9, 7, 2, 5}}), client,
                        preferences);
    // The saved 5 is not kept; each troop is refilled to 100 as far as stock allows. Terrain 1
    // bars type 4, so hero 2 gets type 2 and the 50 left of it. Base 2 has terrain 2, which bars
    // type 2, so hero 3 gets its bonus soldier, type 4. Hero 4 does not know tactic 8 and hero 9
    // is not owned, so both bases end up empty.
    EXPECT_EQ(Restored(6), (Troops{{1, 7, 2, 100}, {2, 7, 2, 50}, {3, 7, 4, 100}, none, none, none}));
    EXPECT_EQ(Restored(1), (Troops{{1, 7, 2, 100}}));
    SignIn("u1", 999);
    EXPECT_EQ(Restored(1), Troops{none});
}

TEST_F(ForceRulesTest, NoPlayerInheritsWhatAnotherSaved)
{
    SaveLocalAttackInfo(*ForceOf({{1, 7, 2, 5}}), client, preferences);
    EXPECT_EQ(preferences.GetString("LocalAttackInfo"),
              R"({"UserId":"u1","ForcesId":[0],"ForcesInfo":[{"HeroId":1,"TaticsId":7,"SoldierId":2,"DeployNum":5}]})");
    preferences.SetInt("MainQuest", 12);
    ClaimLocalUser(preferences, "u1");
    EXPECT_TRUE(preferences.HasKey("MainQuest"));

    SignIn("u2");
    EXPECT_EQ(Restored(1), Troops{none});
    // Even with the store marked as belonging to u2, the record's own UserId still says u1 and
    // keeps it from being used.
    preferences.SetString("LocalUser", "u2");
    EXPECT_EQ(Restored(1), Troops{none});

    SignIn("u3");
    // Saving as a new user drops what the previous one left, even when the force saved is empty.
    SaveLocalAttackInfo(*ForceOf({none}), client, preferences);
    EXPECT_FALSE(preferences.HasKey("MainQuest"));
}

TEST_F(ForceRulesTest, ADamagedRecordCountsAsAbsent)
{
    // Claimed first, so that an empty result comes from the damaged record and not from a change
    // of user.
    ClaimLocalUser(preferences, "u1");
    // In turn: empty text, broken JSON, a number instead of an object, missing lists, two bases
    // with one troop, and a hero id too large for an int.
    for (const char* document :
         {"", "[", "7", R"({"UserId":"u1"})",
          R"({"UserId":"u1","ForcesId":[0,1],"ForcesInfo":[{"HeroId":1,"TaticsId":7,"SoldierId":2}]})",
          R"({"UserId":"u1","ForcesId":[0],"ForcesInfo":[{"HeroId":1e99,"TaticsId":7,"SoldierId":2}]})"}) {
        preferences.SetString("LocalAttackInfo", document);
        EXPECT_EQ(Restored(1), Troops{none}) << document;
    }
}

TEST_F(ForceRulesTest, DamageAndHitPointsHaveDifferentBonuses)
{
    AddRow<SoldierDetailInfo>(1, [](auto& row) { row.Type = 2, row.Level = 1, row.Dmg = row.HP = 100; });
    // Row 17 is the one found for type 3 at level 1.
    AddRow<SoldierDetailInfo>(17, [](auto& row) { row.Dmg = 10; });
    AddRow<KingdomInfo>(1, [](auto& row) { row.SoldierBonus = {2, 5}; });
    AddRow<LMResearchInfo>(1, [](auto& row) { row.Type = 2, row.Level = 3, row.Effect = 10; });
    AddRow<LMResearchInfo>(2, [](auto& row) { row.Type = 7, row.Level = 1, row.Effect = 50; });
    LoadLMRExpTree();
    JoinKingdom(1);
    Sync(Battle().addArrayInt(6, {0, 0, 20}).addArrayInt(7, {0, 0, 100}));
    SetVipBonus(VipBonusId::SoldierDamage, 10);
    SetVipBonus(VipBonusId::SoldierHitPoints, 2);
    GuildModel guild;
    guild.Sync(MsgDecode(FBEncode().addMapInt(19, {{2, 3}, {7, 1}, {3, 99}})));

    // The flat 20 is added before the percentages, which are summed: (100 + 20) * (100 + 5 + 10) /
    // 100 = 138. The guild's 10 makes it 125 percent, or 150.
    EXPECT_EQ(SoldierDmg(2, 1, client, nullptr), 138);
    EXPECT_EQ(SoldierDmg(2, 1, client, &guild), 150);
    // Type 3 has no kingdom bonus, and the guild's research 3 has no table row, so only the 10
    // percent from VIP applies.
    EXPECT_EQ(SoldierDmg(3, 1, client, &guild), 11);
    // Hit points take research type 7 and leave out the kingdom's 5: (100 + 100) * 152 / 100 =
    // 304.
    EXPECT_EQ(SoldierHP(2, 1, client, &guild), 304);
    Sync(Game().addInt(9, 1));
    EXPECT_EQ(SoldierHP(2, 1, client, nullptr), 234);
    // The sum is 200,000,000, and 115 times that no longer fits in 32 bits, so the product needs a
    // wider type.
    Sync(Battle().addArrayInt(6, {0, 0, 200'000'000 - 100}));
    EXPECT_EQ(SoldierDmg(2, 1, client, nullptr), 230'000'000);
}

TEST_F(ForceRulesTest, TheBestResearchedKindSetsTheLevel)
{
    AddRow<ResearchPosInfo>(8, [](auto& row) { row.Child = {1, 2}; });
    AddRow<ResearchPosInfo>(12, [](auto& row) { row.Child = {11, 12, 13, 14, 15}; });
    AddRow<ResearchPosInfo>(13, [](auto& row) { row.Child = {21, 22, 23, 24, 25, 26}; });
    for (const int id : {1, 2, 11, 12, 13, 14, 21, 22, 23, 24, 25, 26})
        Sync(Game().addMapInt(26, {{id, 1}}));
    // Position 12 has four researched children and beats position 8 with two. Position 13 has six,
    // yet the damage level below is 5.
    EXPECT_EQ(ForcePowerHelper::findMaxLevelOfHpResearch(client), 4);
    EXPECT_EQ(ForcePowerHelper::findMaxLevelOfDMGResearch(client), 5);
}

} // namespace

} // namespace velmor
