/*
 * Exercises the sandbox server's battle requests through the client's session: the ladder,
 * attacks, revenge, campaigns, scouting, the defence and stored fights. The fixture's helpers
 * share one pattern: they clear the outcome, send a request whose callback stores the reply, and
 * then ask Outcome() whether it succeeded. Tests pick their rivals from a copy of the role's
 * battle records and compare the client's models, or the role on the server, before and after a
 * request. The last test leaves the session aside and runs the fight generator directly over many
 * seeds.
 */
#include "SandboxPlayer.h"
#include "data/lookups/Glory.h"
#include "data/tables/battle/PveForceInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "engine/core/Random.h"
#include "sandbox/world/BattleScript.h"
#include "sandbox/world/BattleWorld.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/fight/FightingScript.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/battle/BattleResponses.h"
#include "state/requests/social/SocialResponses.h"
#include "state/rules/battle/CombatText.h"

#include <nlohmann/json.hpp>

namespace velmor {

namespace {

using Key = CombatTurnPack::Key;
using Kind = CombatTurnPack::TurnKind;

class BattleHandlers : public SandboxTest {
protected:
    BattleHandlers()
    {
        Join();
        server.Edit([this](sandbox::Role& role) { records = *role.Battles; });
    }

    BattleModel& Battle() { return Client().BattleData(); }

    const sandbox::Rival& RivalAt(size_t index) const { return records.Rivals.at(index); }
    /// The first rival that the player may attack, by 8.121's rules.
    const sandbox::Rival& Attackable()
    {
        const int level = Game().Level();
        for (const sandbox::Rival& rival : records.Rivals) {
            const int theirs = DataHelper::GloryLevel(rival.Public.Glory);
            // A rival must be on the player's glory level or one above: a player on level 5 may
            // attack levels 5 and 6, but not 4 or 7. Guild mates are left out, and a shield that
            // ends at this very second counts as over.
            if ((theirs == level || theirs == level + 1) && rival.Public.GuildId != Client().IndexModel().GuildId() &&
                rival.ShieldEndsAt <= Client().ServerNow())
                return rival;
        }
        throw std::logic_error("no rival in range");
    }

    /// Strong enough to win most fights: a troop of every hero the player holds, by base.
    Ref<ArmyForceParams> Force(int number)
    {
        auto force = MakeRef<ArmyForceParams>(Battle().TroopSize());
        int base = 0;
        for (const auto& [id, hero] : Client().UserHeroes().Heroes()) {
            // Heroes beyond the troop size stay at home. With fewer heroes than bases, the
            // remaining troops keep the state in which the force was made.
            if (base == Battle().TroopSize())
                break;
            auto& troop = *force->GetTroop(base++);
            troop.SetHeroId(hero->Id());
            troop.SetChienPhapId(HeroInfo::Get(hero->Id()).ChienPhap);
            troop.SetSoldierId(SoldierType::Infantry);
            troop.SetDeployedNumber(number);
        }
        return force;
    }

    // Fights a rival and returns the script, or null when the server refuses, so that a test can
    // use the result as a condition. A revenge other than 0 is the id of the combat report being
    // avenged.
    Ref<FightingScript> Attack(const std::string& enemy, const ArmyForceParams& force, int revenge = 0)
    {
        Ref<FightingScript> script;
        outcome.reset();
        Session().NET_PVP(enemy, force, revenge, Owned([&](const PvPResponse& reply) {
                              script = reply.Script;
                              outcome = reply.Success();
                          }));
        // The callback writes to a local of this function, so Outcome() has to come before the
        // script is returned.
        return Outcome() ? script : nullptr;
    }

    // Works as Attack does, against a castle's camp. The index counts from 0, so the fifth camp is
    // 4.
    Ref<FightingScript> Campaign(int castleId, int index, const ArmyForceParams& force)
    {
        Ref<FightingScript> script;
        outcome.reset();
        Session().NET_PVECampaign(castleId, index, force, Owned([&](const PvPResponse& reply) {
                                      script = reply.Script;
                                      outcome = reply.Success();
                                  }));
        return Outcome() ? script : nullptr;
    }

    // Fetches up to higher players above the anchor and up to lower players below it; keep tells
    // whether the anchor itself is in the page. With 4, 5 and keep, a full page holds 4 + 1 + 5 =
    // 10 entries.
    std::vector<Ref<IndexModel>> Page(const std::string& anchor, int higher, int lower, bool keep)
    {
        std::vector<Ref<IndexModel>> page;
        outcome.reset();
        Session().NET_FetchOpponents(anchor, higher, lower, keep, false, Owned([&](const FetchOpponentsResponse& r) {
                                         page = r.Opponents;
                                         outcome = r.Success();
                                     }));
        EXPECT_TRUE(Outcome()) << error;
        return page;
    }

    Ref<FightingScript> Pull(int id)
    {
        Ref<FightingScript> script;
        outcome.reset();
        Session().NET_PullFightingScript(id, "", Owned([&](Ref<FightingScript> pulled) {
                                             script = pulled;
                                             outcome = pulled != nullptr;
                                         }));
        // The result is not needed, as a null script already tells of a refusal, but the call is:
        // without it the function could return before the callback has run.
        Outcome();
        return script;
    }

    // A copy taken when the role joined. What a test later changes on the server does not show
    // here, so such changes are read through server.Edit or the client's models.
    sandbox::BattleRecords records;
};

// Copies a map's values without their ids, in the map's own order, so that they can be indexed and
// searched like a plain list.
template <class Map>
auto Values(const Map& map)
{
    std::vector<std::decay_t<decltype(map.begin()->second)>> values;
    for (const auto& [id, value] : map)
        values.push_back(value);
    return values;
}

std::vector<std::string> UserIds(const std::vector<Ref<IndexModel>>& page)
{
    std::vector<std::string> ids;
    for (const auto& entry : page)
        ids.push_back(entry->UserId());
    return ids;
}

TEST_F(BattleHandlers, TheLadderIsPagedAroundItsAnchor)
{
    const std::string me = Client().IndexModel().UserId();
    const auto around = Page(me, 4, 5, true);
    ASSERT_EQ(around.size(), 10u);
    // Four players stand above the anchor, so it has index 4 in the page.
    EXPECT_EQ(around[4]->UserId(), me);
    EXPECT_TRUE(std::ranges::is_sorted(around, std::greater{}, [](const auto& entry) { return entry->Glory(); }));

    const auto below = Page(me, 0, 5, false);
    const std::vector<std::string> ids = UserIds(around);
    // Skipping the four above and the player himself leaves the five below, which is what the same
    // request without the anchor must return.
    EXPECT_EQ(UserIds(below), std::vector(ids.begin() + 5, ids.end()));
    const auto above = Page(around.front()->UserId(), 4, 0, false);
    ASSERT_EQ(above.size(), 4u);
    EXPECT_GT(above.back()->Glory(), around.front()->Glory());

    // The top of the ladder has nobody above it.
    const auto top = Page(Page(me, 100, 0, false).front()->UserId(), 4, 0, true);
    // The inner page asks for 100 players above, more than there are, so its first entry is the
    // top of the ladder. With the anchor kept, that entry comes back alone.
    EXPECT_EQ(top.size(), 1u);
    const auto all = Page(me, 100, 100, true);
    // Asking for more than the ladder holds is no error: the page just ends where the ladder does,
    // here with 40 others beside the player.
    EXPECT_EQ(all.size(), 41u);
    EXPECT_TRUE(std::ranges::any_of(all, [](const auto& entry) { return entry->ShieldTo() > 0; }));
    EXPECT_TRUE(std::ranges::any_of(all, [&](const auto& entry) {
        return entry->UserId() != me && entry->GuildId() == Client().IndexModel().GuildId();
    }));
}

TEST_F(BattleHandlers, OneRivalIsFetchedAndAFriendRequestIsKept)
{
    const sandbox::Rival& rival = RivalAt(3);
    Ref<IndexModel> found;
    outcome.reset();
    Session().NET_FetchOpponentInfo(rival.Public.UserId, Owned([&](const FetchOppInfoResponse& reply) {
                                        found = reply.Opponent;
                                        outcome = reply.Success();
                                    }));
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(found->RoleId(), rival.Public.Name);
    EXPECT_EQ(found->Glory(), rival.Public.Glory);
    EXPECT_EQ(found->KingdomId(), rival.Public.Kingdom);
    EXPECT_EQ(found->Warlord(), rival.Public.Warlord);
    EXPECT_EQ(found->GuildName(), rival.Public.GuildName);
    EXPECT_EQ(found->GuildFunc(), rival.GuildFunc);

    outcome.reset();
    Session().NET_FetchOpponentInfo("no such player",
                                    Owned([&](const FetchOppInfoResponse& r) { outcome = r.Success(); }));
    EXPECT_FALSE(Outcome());

    Session().NET_FriendRequest(rival.Public.UserId, 1, Reply());
    EXPECT_TRUE(Outcome()) << error;
    server.Edit([&](sandbox::Role& role) { EXPECT_TRUE(role.Battles->FriendRequests.contains(rival.Public.UserId)); });
    // The first request put this rival among the role's friend requests, so the same request again
    // is refused.
    Session().NET_FriendRequest(rival.Public.UserId, 1, Reply());
    EXPECT_FALSE(Outcome());
}

TEST_F(BattleHandlers, ANewRoleHasAPastOfBattlesAndScouts)
{
    const auto reports = Values(Battle().CombatReports());
    ASSERT_EQ(reports.size(), 3u);
    const std::string me = Client().IndexModel().UserId();
    int revengeOpen = 0, avenged = 0, campaigns = 0;
    for (const auto& report : reports) {
        campaigns += report->IsCampaign();
        // IsRevenged() is true while the revenge can still be taken and turns false once it has
        // been, so the true ones are counted as open. Only attacks on the player count here; the
        // campaign is the third report.
        if (report->DefenderId() == me)
            (report->IsRevenged() ? revengeOpen : avenged) += 1;
    }
    EXPECT_EQ(revengeOpen, 1);
    EXPECT_EQ(avenged, 1);
    EXPECT_EQ(campaigns, 1);

    const auto scouts = Values(Battle().ScoutReports());
    ASSERT_EQ(scouts.size(), 2u);
    // One scout is the player's own and the other is not; comparing the two flags works in
    // whichever order the map gives them.
    EXPECT_NE(scouts[0]->IsMyScout(), scouts[1]->IsMyScout());
    for (const auto& scout : scouts)
        EXPECT_FALSE(scout->EnemyInfo().RoleId().empty());
    EXPECT_GT(Battle().TroopSize(), 2);
}

TEST_F(BattleHandlers, AStoredScriptIsSeenFromTheAskersSide)
{
    const auto reports = Values(Battle().CombatReports());
    const std::string me = Client().IndexModel().UserId();
    const auto defended = std::ranges::find_if(reports, [&](const auto& r) { return r->DefenderId() == me; });
    ASSERT_NE(defended, reports.end());
    const Ref<FightingScript> script = Pull((*defended)->Id());
    ASSERT_TRUE(script) << error;
    EXPECT_FALSE(script->IsAttacker());
    // The win flag is not turned round for the viewer, unlike the attacker flag: the generator
    // test below finds it equal to the attacker's victory from both sides. The report has to agree
    // with it.
    EXPECT_EQ(script->IsWin(), (*defended)->isWin());
    EXPECT_EQ(script->DefenderInfo().UserId(), me);
    EXPECT_GT(script->Rounds().Count(), 0);

    EXPECT_FALSE(Pull(9999)) << "an unknown script";
}

TEST_F(BattleHandlers, TheDefenceTakesOwnedHeroesAndSoldiersHeld)
{
    const auto force = Force(100);
    Session().NET_BoPhong(*force, Reply());
    ASSERT_TRUE(Outcome()) << error;
    for (int base = 0; base < Battle().TroopSize(); ++base)
        EXPECT_EQ(Battle().DefenseInfo()[base]->Values(), force->GetTroop(base)->Values()) << base;

    const auto stranger = Force(100);
    // Only this hero differs from the force accepted above, so the refusal can come from nothing
    // else. The force after it has the player's own heroes again, but more soldiers than he holds.
    stranger->GetTroop(0)->SetHeroId(39);
    Session().NET_BoPhong(*stranger, Reply());
    EXPECT_FALSE(Outcome());
    Session().NET_BoPhong(*Force(1'000'000), Reply());
    EXPECT_FALSE(Outcome());
}

TEST_F(BattleHandlers, AnAttackIsFoughtPaidAndReported)
{
    const sandbox::Rival& rival = Attackable();
    // Turns and infantry are noted before the attack, since the client's numbers change with the
    // reply.
    const int64_t turns = Game().Turn();
    const int64_t infantry = Game().SoldiersPack()[SoldierType::Infantry];
    const Ref<FightingScript> script = Attack(rival.Public.UserId, *Force(200));
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->IsAttacker());
    EXPECT_EQ(script->DefenderInfo().UserId(), rival.Public.UserId);
    EXPECT_EQ(Game().Turn(), turns - sandbox::AttackTurns);

    // Sums what each slot lost, so a troop of 200 with 150 left adds 50. Force deploys infantry
    // only, which is why the whole sum must be missing from the infantry stock.
    int lost = 0;
    for (int slot = 0; slot < script->AtkForces().Count(); ++slot) {
        const auto troop = script->AtkForces().GetTroop(slot);
        lost += troop->DeployedNumber() - troop->RemainNumber();
    }
    EXPECT_EQ(Game().SoldiersPack()[SoldierType::Infantry], infantry - lost);
    EXPECT_EQ(script->Reward().GetUpdateHeroes().size(), script->AtkHeroes().Count());
    ASSERT_TRUE(Battle().CombatReports().Contains(script->Id()));
    EXPECT_EQ(Battle().CombatReports()[script->Id()]->isWin(), script->IsWin());
    EXPECT_EQ(Pull(script->Id())->Rounds().Count(), script->Rounds().Count()) << "cached or pulled, the same fight";
}

TEST_F(BattleHandlers, AttacksKeepTheOpponentRules)
{
    const auto force = Force(100);
    const int level = Game().Level();
    // Returns the id of the first rival that meets the condition; the role's rivals must include
    // one for each condition used here.
    const auto find = [&](auto&& condition) { return std::ranges::find_if(records.Rivals, condition)->Public.UserId; };
    const std::string outOfRange =
        find([&](const sandbox::Rival& r) { return DataHelper::GloryLevel(r.Public.Glory) > level + 1; });
    const std::string guildMate =
        find([&](const sandbox::Rival& r) { return r.Public.GuildId == Client().IndexModel().GuildId(); });
    // The shielded rival is also within the level range, so that his level cannot be the reason
    // for the refusal.
    const std::string shielded = find([&](const sandbox::Rival& r) {
        const int theirs = DataHelper::GloryLevel(r.Public.Glory);
        return r.ShieldEndsAt > Client().ServerNow() && (theirs == level || theirs == level + 1);
    });
    for (const std::string& enemy : {outOfRange, guildMate, shielded, std::string("nobody")})
        EXPECT_FALSE(Attack(enemy, *force)) << enemy;
    // The rival is one who may be attacked, which leaves the force without any troops set as the
    // reason for the refusal.
    EXPECT_FALSE(Attack(Attackable().Public.UserId, *MakeRef<ArmyForceParams>(Battle().TroopSize())))
        << "an empty force";
}

TEST_F(BattleHandlers, RevengeNamesAnOpenAttackOnThePlayer)
{
    const std::string me = Client().IndexModel().UserId();
    const auto reports = Values(Battle().CombatReports());
    // As in the reports test, a true IsRevenged() marks the attack that can still be avenged.
    const auto open =
        *std::ranges::find_if(reports, [&](const auto& r) { return r->DefenderId() == me && r->IsRevenged(); });
    const auto taken =
        *std::ranges::find_if(reports, [&](const auto& r) { return r->DefenderId() == me && !r->IsRevenged(); });

    // Naming no open revenge, an attack keeps the rules: the avenged attacker is of the player's own guild.
    EXPECT_FALSE(Attack(taken->AttackerId(), *Force(100), taken->Id())) << "avenged already";
    EXPECT_FALSE(Attack(taken->AttackerId(), *Force(100), open->Id())) << "another player's attack";
    // Here the enemy and the report belong together, so the revenge goes through and closes the
    // report. The mismatched attempt above has to come first, because it needs the report still
    // open.
    const Ref<FightingScript> revenge = Attack(open->AttackerId(), *Force(100), open->Id());
    ASSERT_TRUE(revenge) << error;
    EXPECT_EQ(revenge->DefenderInfo().UserId(), open->AttackerId());
    EXPECT_FALSE(Battle().CombatReports()[open->Id()]->IsRevenged());
    const int reportCount = Battle().CombatReports().Count();
    EXPECT_TRUE(Attack(open->AttackerId(), *Force(100), open->Id())) << "a plain attack now: the rival is in range";
    // The attack with the spent report's id is fought as any other: it adds a report of its own
    // and leaves the old one closed.
    EXPECT_EQ(Battle().CombatReports().Count(), reportCount + 1);
    EXPECT_FALSE(Battle().CombatReports()[open->Id()]->IsRevenged());
}

TEST_F(BattleHandlers, ARefusedRevengeLeavesTheAttackOpen)
{
    const std::string me = Client().IndexModel().UserId();
    const auto reports = Values(Battle().CombatReports());
    const auto open =
        *std::ranges::find_if(reports, [&](const auto& r) { return r->DefenderId() == me && r->IsRevenged(); });
    server.Edit([](sandbox::Role& role) {
        role.Stock[ResourceType::Turn] = 0;
        role.TurnsSettledAt = role.SettledAt;
    });
    EXPECT_FALSE(Attack(open->AttackerId(), *Force(100), open->Id())) << "no turns left";
    // Looks at the server's own record, because the client's report could still read open although
    // the server had already marked the revenge as taken.
    server.Edit([&](sandbox::Role& role) { EXPECT_FALSE(role.Battles->Fights.at(open->Id()).RevengeTaken); });
}

TEST_F(BattleHandlers, CampsFallInOrderAndTheFifthTakesTheCastle)
{
    int castleId = 0, beaten = 0;
    server.Edit([&](sandbox::Role& role) {
        // Picks a castle with at least one camp beaten. The count of beaten camps is also the
        // index of the next one, as camps count from 0: with 2 beaten, camp 3 is out of turn and
        // the loop fights camps 2, 3 and 4.
        const auto open = std::ranges::find_if(role.Campaigns, [](const auto& entry) { return entry.second > 0; });
        std::tie(castleId, beaten) = *open;
        role.Soldiers[SoldierType::Infantry] = 10'000'000;
    });
    EXPECT_FALSE(Campaign(castleId, beaten + 1, *Force(50'000))) << "a camp out of turn";
    for (int camp = beaten; camp < 5; ++camp) {
        const Ref<FightingScript> script = Campaign(castleId, camp, *Force(50'000));
        ASSERT_TRUE(script) << error;
        ASSERT_TRUE(script->IsWin());
        const int force = CastleInfo::Get(castleId).CampForces.at(static_cast<size_t>(camp));
        EXPECT_EQ(script->DefenderInfo().RoleId(), PveForceInfo::Get(force).Name);
        for (const auto& hero : script->DefHeroes().OriginalValues())
            EXPECT_EQ(HeroInfo::Get(hero->Id()).Kingdom, 6);
        // Each of the first four wins moves the castle's progress to the number of camps beaten,
        // so camp 2 sets it to 3. The fifth makes the castle the player's own, which is checked
        // after the loop.
        if (camp < 4) {
            EXPECT_EQ(Client().UserCastles().InProgressCastles()[castleId], camp + 1);
        }
    }
    EXPECT_TRUE(Client().GetCastle(castleId));
    EXPECT_FALSE(Campaign(castleId, 5, *Force(100))) << "an owned castle";
}

TEST_F(BattleHandlers, AScoutReportTellsWhatItsLevelReaches)
{
    const sandbox::Rival& rival = Attackable();
    const int64_t turns = Game().Turn();
    int scoutId = 0;
    outcome.reset();
    Session().NET_Scout(rival.Public.UserId, Owned([&](const ScoutResponse& reply) {
                            scoutId = reply.ScoutId;
                            outcome = reply.Success();
                        }));
    ASSERT_TRUE(Outcome()) << error;
    ASSERT_TRUE(Battle().ScoutReports().Contains(scoutId));
    const auto report = Battle().ScoutReports()[scoutId];
    EXPECT_TRUE(report->IsMyScout());
    EXPECT_EQ(report->EnemyInfo().UserId(), rival.Public.UserId);
    EXPECT_EQ(Game().Turn(), turns - sandbox::ScoutTurns);
    const auto kinds = nlohmann::json::parse(report->ScoutResult());
    // The scout result is a JSON text with one entry for each level the scout reached, so its size
    // equals the report's level.
    EXPECT_EQ(static_cast<int>(kinds.size()), report->Level());

    // A scout through the session yields just one level, so the text is also made directly for a
    // low, a middle and a high one. Level 9 must give nine entries, with the key "9" among them.
    for (const int level : {1, 9, 14}) {
        const auto text = nlohmann::json::parse(sandbox::ScoutText(rival, level));
        EXPECT_EQ(static_cast<int>(text.size()), level);
        EXPECT_TRUE(text.contains(std::to_string(level)));
    }
    const auto full = nlohmann::json::parse(sandbox::ScoutText(rival, 14));
    EXPECT_EQ(full["14"][0].size(), 6u) << "base, hero, power, soldier, level, estimate";
}

/// The generator, over many seeds: every script can be read, adds up, and shows all the playback has to show.
TEST_F(BattleHandlers, EveryScriptAddsUpAndIsReadable)
{
    // The role is copied out of the server, so the fights below are built and resolved without
    // touching the player's state.
    sandbox::Role role;
    server.Edit([&](sandbox::Role& r) { role = r; });
    std::set<int> kinds, tactics, targets;
    int swapsLeft = 0, swapsRight = 0, severalRounds = 0, attackerWins = 0;
    Random random(7);
    for (int seed = 1; seed <= 120; ++seed) {
        sandbox::Fight fight;
        fight.Id = seed;
        const sandbox::Rival& rival = records.Rivals.at(static_cast<size_t>(seed) % records.Rivals.size());
        fight.MapId = sandbox::RivalMap(rival);
        std::vector<sandbox::FightTroop> troops;
        int base = 0;
        for (const auto& [heroId, hero] : role.Heroes) {
            if (base++ == 5)
                break;
            // The base has already been counted up here, so it runs from 1 to 5 and the third
            // value goes 3, 4, 5, 2, 3. The last value is 120 plus seed * 3 % 400: 123 for seed 1
            // and 480 for seed 120.
            troops.push_back({heroId, HeroInfo::Get(heroId).ChienPhap, 2 + base % 4, 120 + seed * 3 % 400});
        }
        fight.Attacker = sandbox::PlayerSide(role, troops, {}, {});
        fight.Defender = sandbox::RivalSide(rival, {});
        sandbox::Resolve(fight);

        // The same fight is written out for both viewers. The attacker flag follows the viewer,
        // while the win flag and the losses added up per side must come out the same.
        for (const bool viewerAttacks : {true, false}) {
            FightingScript script;
            script.Sync(MsgDecode(sandbox::ScriptOf(fight, viewerAttacks)));
            ASSERT_EQ(script.IsAttacker(), viewerAttacks);
            ASSERT_EQ(script.IsWin(), fight.AttackerWon);
            // Losses by side and slot, where true stands for the attacker. They are gathered turn
            // by turn and compared with the troops' final numbers at the end.
            std::map<std::pair<bool, int>, int> losses;
            int lastAtk = -1, lastDef = -1;
            const auto rounds = script.Rounds().OriginalValues();
            for (size_t r = 0; r < rounds.size(); ++r) {
                const RoundScript& round = *rounds[r];
                ASSERT_TRUE(round.AtkId() != lastAtk || round.DefId() != lastDef) << "consecutive rounds differ";
                // The last ids start at -1, so the first round does not count as a swap on either
                // side.
                swapsLeft += lastAtk >= 0 && round.AtkId() != lastAtk;
                swapsRight += lastDef >= 0 && round.DefId() != lastDef;
                lastAtk = round.AtkId();
                lastDef = round.DefId();
                for (int t = 0; t < round.Turns().Count(); ++t) {
                    const CombatTurnPack& turn = *round.Turns()[t];
                    ASSERT_NO_THROW(DataHelper::CombatTurnText(script, static_cast<int>(r), t, random))
                        << "seed " << seed << " round " << r << " turn " << t;
                    kinds.insert(turn[Key::Kind]);
                    // This tells which side acts in the turn, not who is watching. Own is the slot
                    // of the acting side in this round and other the slot facing it.
                    const bool attacks = turn.IsAttacker();
                    const int own = attacks ? round.AtkId() : round.DefId();
                    const int other = attacks ? round.DefId() : round.AtkId();
                    switch (turn.GetKind()) {
                    case Kind::Exchange:
                    case Kind::OtherExchange: {
                        // An exchange stores its losses by viewer and has to be turned back into
                        // attacker and defender. When the defender watches and the turn says 10
                        // for the viewer and 30 for the opponent, the attacker's slot gets 30 and
                        // the defender's 10.
                        const int viewerLoss = turn[Key::ViewerLosses], otherLoss = turn[Key::OpponentLosses];
                        losses[{true, round.AtkId()}] += viewerAttacks ? viewerLoss : otherLoss;
                        losses[{false, round.DefId()}] += viewerAttacks ? otherLoss : viewerLoss;
                        break;
                    }
                    case Kind::TacticKill:
                    case Kind::TacticEffect: {
                        const int tactic = turn[Key::Tactic];
                        tactics.insert(tactic);
                        targets.insert(ChienPhapInfo::Get(tactic).EffectTarget);
                        // Tactics differ in whom they cost soldiers: 24 takes them from the acting
                        // troop itself, 22 from the slots of the whole opposing side, and the
                        // others from the one troop it faces.
                        if (tactic == 24) {
                            losses[{attacks, own}] += turn[Key::OwnLosses];
                        } else if (tactic == 22) {
                            // A slot that lost nothing may be absent from the turn, so each key is
                            // looked for before it is read and counts as 0 when missing.
                            for (int slot = 0; slot < 6; ++slot)
                                losses[{!attacks, slot}] +=
                                    (turn.Contains(Key::SlotLosses + slot) ? turn[Key::SlotLosses + slot] : 0);
                        } else {
                            losses[{!attacks, other}] += turn[Key::Killed];
                        }
                        break;
                    }
                    default:
                        break;
                    }
                }
            }
            severalRounds += rounds.size() > 2;
            for (const bool attacker : {true, false}) {
                const auto& forces = attacker ? script.AtkForces() : script.DefForces();
                for (int slot = 0; slot < forces.Count(); ++slot) {
                    const auto troop = forces.GetTroop(slot);
                    // Reading a slot that never lost anything creates a 0 in the map, so troops
                    // that stayed out of the fight must still have their full number.
                    EXPECT_EQ(losses[std::make_pair(attacker, slot)], troop->DeployedNumber() - troop->RemainNumber())
                        << "seed " << seed << (attacker ? " attacker" : " defender") << " slot " << slot;
                    // A deployed troop needs hit points above 0; for an empty slot 0 is enough,
                    // hence the bound of -1.
                    EXPECT_GT(troop->SoldierHP(), troop->IsDeployed() ? 0 : -1);
                }
            }
        }
        attackerWins += fight.AttackerWon;
    }
    // The checks from here on make sure that the seeds covered enough: all five kinds of turn and
    // no other, both special tactics, swaps on both sides and longer fights. Without them, the
    // sums above could hold merely because a case never came up.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(tactics.contains(22) && tactics.contains(24));
    EXPECT_TRUE(targets.contains(1) && targets.contains(3) && targets.contains(4));
    EXPECT_GT(swapsLeft, 0);
    EXPECT_GT(swapsRight, 0);
    EXPECT_GT(severalRounds, 0);
    EXPECT_GT(attackerWins, 0);
    // With the check before it, this asks for between 1 and 119 wins in 120 fights, so neither
    // side may win them all.
    EXPECT_LT(attackerWins, 120);
}

} // namespace

} // namespace velmor
