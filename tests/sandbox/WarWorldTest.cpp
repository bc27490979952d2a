/*
 * Checks the sandbox's wars from two sides: what the client's models show after sync, and what the
 * sandbox's own role holds. Edit changes the role to set a scene, and Role() takes a copy of it to
 * look at the war map, its log and its fighters. Time moves only when a test calls Pass, and a
 * request has to follow before the war's timers are settled. Tests that let a war run therefore
 * repeat that pair step by step.
 */
#include "SandboxPlayer.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/SyncArrayObject.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/WarMapWorld.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/guild/GuildMember.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/war/TDCModel.h"
#include "state/requests/guild/GuildState.h"
#include "state/requests/war/WarResponses.h"

#include <limits>
#include <set>

namespace velmor {
namespace {

constexpr int PoisonFlask = 67;
// This is the item's id in the inventory, not its row in the war's shop.
constexpr int Ginseng = 65;
constexpr int FoundedGuildId = 50;

class WarWorld : public SandboxTest {
protected:
    WarWorld() { Join("Aldric"); }

    // A set makes the comparison independent of the order in which a war lists its heroes.
    std::set<int> HomeHeroIds()
    {
        std::set<int> ids;
        for (const auto& [id, hero] : Client().UserHeroes().Heroes())
            ids.insert(id);
        return ids;
    }

    /// The role's state as the sandbox holds it.
    sandbox::Role Role()
    {
        // Edit lends the role for the length of the callback, so it is copied out. The optional
        // avoids having to build an empty role first.
        std::optional<sandbox::Role> copy;
        Edit([&](sandbox::Role& role) { copy = role; });
        return *copy;
    }

    int HeroesPower()
    {
        int power = 0;
        for (const auto& [id, hero] : Client().UserHeroes().Heroes())
            power += hero->Power();
        return power;
    }
};

TEST_F(WarWorld, EveryWarOffersTheHeroesThePlayerBrings)
{
    const BattleModel& battle = Client().BattleData();
    // The rows hold references into the client's battle data, so each array is read in place.
    const struct {
        const char* war;
        const SyncArrayObject<HeroModel>& heroes;
    } wars[] = {{"guild war", battle.GuildWarHeroes()},
                {"DovavOzu", battle.TDCData().WarHeroes()},
                {"siege", battle.CoLoaData().WarHeroes()},
                {"arena", battle.ArenaData().WarHeroes()}};
    for (const auto& [war, heroes] : wars) {
        std::set<int> ids;
        for (const auto& hero : heroes) {
            ids.insert(hero->Id());
            EXPECT_GT(hero->Power(), 0) << war;
        }
        // Equality works both ways: a hero missing from the war and one that the player doesn't
        // own both fail.
        EXPECT_EQ(ids, HomeHeroIds()) << war;
    }
}

TEST_F(WarWorld, NoOtherFighterOfAWarBearsThePlayersName)
{
    // The copy is kept in a variable because the loop takes pointers into its wars, which would
    // dangle if Role() were a temporary.
    const sandbox::Role role = Role();
    for (const sandbox::WarMap* map : {&role.Wars->Guild, &role.Wars->DovavOzu}) {
        // The fixed size also keeps the loop below from passing on a map without fighters.
        EXPECT_EQ(map->Fighters.size(), 12u);
        for (const sandbox::WarFighter& fighter : map->Fighters)
            EXPECT_NE(fighter.Name, "Aldric");
    }
}

TEST_F(WarWorld, AnItemsLogNamesWhomItHit)
{
    constexpr int Enemy = 52;
    Edit([](sandbox::Role& role) {
        sandbox::WarMapTile& tile = role.Wars.Edit().Guild.Tiles[Enemy];
        // Replacing the whole tile clears whoever stood there, so Bryn is the one fighter that the
        // flask can hit.
        tile = {.Owner = 2, .Forces = 1};
        tile.Stationed.emplace_back("Bryn", 2);
    });
    // The flask takes a tile and its log names the fighter on it, without a title. Ginseng takes
    // no target, so its log names the player who used it, with his title.
    const struct {
        int item;
        std::vector<int> options;
        int title;
        const char* name;
    } uses[] = {{PoisonFlask, {Enemy}, GuildModel::NoTitle, "Bryn"}, {Ginseng, {}, 1, "Aldric"}};
    for (const auto& [item, options, title, name] : uses) {
        Session().NET_LMCUseItem(item, options, Reply(), Command::LmcUseItem);
        ASSERT_TRUE(Outcome()) << error;
        // New entries are added at the end, so the last one belongs to the item just used.
        const sandbox::WarMapLog log = Role().Wars->Guild.Logs.back();
        EXPECT_EQ(log.ItemId, item);
        EXPECT_EQ(log.DefTitle, title) << item;
        EXPECT_EQ(log.DefName, name) << item;
    }
}

TEST_F(WarWorld, ThePlayersPowerCountsInHisGuildAndItsWarTops)
{
    // Rules out a power of 0, with which the comparisons below could hold without proving
    // anything.
    ASSERT_GT(HeroesPower(), 0);
    const Ref<GuildModel> guild = Session().Guild().GuildData;
    ASSERT_TRUE(guild);
    const Ref<GuildMember> own = guild->GetMember(Client().IndexModel().UserId());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Power(), HeroesPower());

    std::optional<LmcPullTopResponse> top;
    Session().NET_LMCPullTop(7, Client().CommunicationData().GuildId(), 0,
                             Owned([&](const LmcPullTopResponse& reply) { top = reply; }), Command::LmcPullTop);
    Until([&] { return top.has_value(); });
    const auto row =
        std::ranges::find_if(top->TopData, [](const auto& member) { return member->UserName() == "Aldric"; });
    // Must stop the test here, since the end iterator may not be dereferenced below.
    ASSERT_NE(row, top->TopData.end());
    EXPECT_EQ((*row)->Power(), HeroesPower());
}

TEST_F(WarWorld, AHeroWhoseAttributesPassTheMostAPowerHoldsWeighsThatMost)
{
    constexpr int Most = std::numeric_limits<int>::max();
    sandbox::Role role = Role();
    auto& [heroId, hero] = *role.Heroes.begin();
    // Summed in 32 bits, these three would wrap round to exactly 0: twice 2,147,483,647 plus 2 is
    // 2 to the power of 32. The sum must stop at the most instead, for the hero as sent and for
    // the role's total. The change stays in the local copy.
    hero.Attributes = {Most, Most, 2};
    EXPECT_EQ(MsgDecode(sandbox::HeroElement(heroId, hero)).getInt(20), Most) << "as the hero is sent";
    EXPECT_EQ(role.Power(), Most);
}

TEST_F(WarWorld, AFoundedGuildsWarCountsDownOnAClearMap)
{
    // The sandbox guild's war runs a while on the map first.
    for (int step = 0; step < 30; ++step) {
        Pass(sandbox::WarStepSeconds);
        Session().NET_LMCUpdatePower(Reply());
        ASSERT_TRUE(Outcome()) << error;
    }
    // Without entries from the old war, the empty log at the end wouldn't show that the map was
    // cleared.
    ASSERT_FALSE(Role().Wars->Guild.Logs.empty());
    // Makes the player president of another guild, in whose name the war room is then created.
    Edit([](sandbox::Role& role) {
        role.GuildId = FoundedGuildId;
        role.Guild = {};
        role.Guild.Own = {FoundedGuildId, "Night Owls", 3, 0, 0, 4, 20, 0, 1};
        role.Guild.Func = GuildModel::FuncPresident;
    });
    const int64_t now = Client().ServerNow();
    Session().NET_CreateGuildWarRoom(now + 600, 100, Reply());
    ASSERT_TRUE(Outcome()) << error;
    Pass(31);
    // Any request settles the timers: the room is accepted by now.
    Session().NET_LMCUpdatePower(Reply());
    ASSERT_TRUE(Outcome()) << error;
    // Confirms that the map now belongs to the founded guild's war before anything is read from
    // it.
    ASSERT_EQ(Role().Wars->Guild.TeamA, FoundedGuildId);
    Session().NET_Get_LMCMap(Role().Wars->Guild.RoomId, 0, Reply(), true);
    ASSERT_TRUE(Outcome()) << error;
    // These steps and the 31 seconds above have to stay under the 600 seconds until the start, or
    // the war would begin and the checks below would no longer hold.
    for (int step = 0; step < 10; ++step) {
        Pass(sandbox::WarStepSeconds);
        Session().NET_LMCUpdatePower(Reply());
        ASSERT_TRUE(Outcome()) << error;
    }
    const sandbox::WarMap map = Role().Wars->Guild;
    EXPECT_GT(map.StartAt, Client().ServerNow()) << "still counting down";
    EXPECT_EQ(map.Player.Position, 66) << "in his own camp, on side A";
    EXPECT_TRUE(map.Logs.empty());
    EXPECT_EQ(map.PointsA + map.PointsB, 0);
    // Tiles 66 and 24 are the two sides' camps; before the start, no fighter may have left them.
    for (const sandbox::WarFighter& fighter : map.Fighters)
        EXPECT_TRUE(fighter.Position == 66 || fighter.Position == 24) << fighter.Name << " waits in camp";
}

} // namespace
} // namespace velmor
