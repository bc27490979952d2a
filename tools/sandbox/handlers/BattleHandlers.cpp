/*
 * Runs battles against other players and campaign camps, and the views around them: opponents,
 * scouting and replays. An attack checks its target, builds the player's side from the troops in
 * the request and the other side from a rival or camp, and passes both to Fought. That resolves
 * the fight, settles it for the player, stores it in the role's battle records and replies with
 * the script. Stored fights are what replays and revenge later look up by id.
 */
#include "data/lookups/Glory.h"
#include "data/tables/battle/PveForceInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/BattleScript.h"
#include "sandbox/world/BattleWorld.h"
#include "sandbox/world/StartingKingdom.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/PackTroopParams.h"
#include "state/rules/battle/SoldierStats.h"
#include "state/rules/castles/Spying.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

// Request keys next to the troops, which ForceOf reads from key 0 up, so Bases must not pass 50.
enum AttackKey { Target = 50, TargetDetail = 51 };

constexpr int LowestAttackLevel = 3;

/// The troops of keys 0 to n-1, each checked against what the player holds.
std::vector<FightTroop> ForceOf(const Call& call)
{
    std::vector<FightTroop> troops;
    std::set<int> heroes;
    BySoldierType<int64_t> used{};
    for (int base = 0; base < call.Role.Bases; ++base) {
        std::vector<int> troop = call.Request.getArrayInt(base);
        // A missing or short array is filled with zeros, so the fields below can be read, and a
        // base left out becomes an empty troop.
        troop.resize(PackTroopParams::COUNT);
        const int heroId = troop[PackTroopParams::HERO_ID];
        const int soldier = troop[PackTroopParams::SOLDIER_ID];
        const int number = troop[PackTroopParams::DEPLOYED_NUMBER];
        Require(number >= 0, "A troop cannot have fewer than no soldiers.");
        // An empty troop skips the checks but is still added below, so that a troop's position
        // stays its base number.
        if (heroId > 0 || number > 0) {
            Require(call.Role.Heroes.contains(heroId), "This hero does not serve you.");
            // The set holds the heroes of earlier bases, so a second troop with the same hero
            // fails the insert.
            Require(heroes.insert(heroId).second, "A hero can lead one troop only.");
            // The type becomes an index on the next line, so it must be checked first.
            Require(soldier >= SoldierType::Peasant && soldier <= SoldierTypeCount, "There are no such soldiers.");
            used[static_cast<size_t>(soldier)] += number;
        }
        troops.push_back(troop);
    }
    // Compares the sum over all troops, since two troops of 300 fit 500 soldiers singly but not
    // together. It starts at Infantry, so peasants are not held to a number.
    for (int soldier = SoldierType::Infantry; soldier <= SoldierTypeCount; ++soldier)
        Require(used[static_cast<size_t>(soldier)] <= call.Role.Soldiers[static_cast<size_t>(soldier)],
                "You do not have that many soldiers.", Status::CannotPay);
    return troops;
}

FightSide AttackingSide(const Call& call)
{
    FightSide side = PlayerFightSide(call, ForceOf(call));
    // Needs a troop with both a hero and soldiers; a hero alone is not enough. SetDefence has no
    // such rule, so a defence may be empty.
    Require(std::ranges::any_of(side.Troops,
                                [](const FightTroop& troop) {
                                    return troop[PackTroopParams::HERO_ID] > 0 &&
                                           troop[PackTroopParams::DEPLOYED_NUMBER] > 0;
                                }),
            "Send at least one troop.");
    return side;
}

const Rival& GetRival(const Call& call, const std::string& userId)
{
    const Rival* rival = call.Role.Battles->FindRival(userId);
    Require(rival != nullptr, "No player has this id.");
    return *rival;
}

/// Fights it out, pays the player's side, and keeps the fight for its report.
const Fight& Fought(Call& call, Fight fight)
{
    // Scouting draws from the same counter, so a fight and a scout report never share an id.
    fight.Id = ++call.Role.Battles.Edit().LastId;
    fight.At = call.Now;
    fight.Season = call.Client().GameModel().Season();
    Resolve(fight);
    // Has to follow Resolve, which decides the winner, and to precede the storing, so that the
    // kept fight includes its reward.
    fight.AttackerReward = SettleFight(call.Role, fight.Attacker, fight.AttackerWon, fight.Id);
    // The key can still be read from the fight here, because std::move by itself moves nothing;
    // the contents go over only in the assignment. After this line use the kept one.
    const Fight& kept = call.Role.Battles.Edit().Fights[fight.Id] = std::move(fight);
    call.Reply.addObject(0, ScriptOf(kept, true));
    return kept;
}

void CheckAttackRules(const Call& call, const Rival& rival)
{
    const int level = call.Role.Level;
    const int theirs = DataHelper::GloryLevel(rival.Public.Glory);
    Require(level >= LowestAttackLevel, "You cannot attack other players yet.");
    // A GuildId of 0 or less means no guild, so two players without one may fight each other.
    Require(call.Role.GuildId <= 0 || rival.Public.GuildId != call.Role.GuildId, "You cannot attack your own guild.");
    // A player of level 5 can attack levels 5 and 6. The rival's level is worked out from their
    // glory.
    Require(theirs == level || theirs == level + 1, "This player is out of your range.");
    Require(rival.ShieldEndsAt <= call.Now, "This castle is shielded.");
}

void SetDefence(Call& call)
{
    const std::vector<FightTroop> troops = ForceOf(call);
    // Replaces the defence of every base, since ForceOf returns a troop for each, empty or not.
    for (size_t base = 0; base < troops.size(); ++base)
        call.Role.Defence[static_cast<int>(base)] = troops[base];
}

void PullFightingScript(Call& call)
{
    const auto& fights = call.Role.Battles->Fights;
    const auto found = fights.find(call.Int(0));
    Require(found != fights.end(), "There is no such battle.");
    // The flag says whether the player was the attacker, as the stored fight may have been against
    // them.
    call.Reply.addObject(0, ScriptOf(found->second, found->second.Attacker.UserId == call.Role.UserId));
}

void AttackPlayer(Call& call)
{
    const Rival& rival = GetRival(call, call.String(Target));
    // Revenge knows no range or shield, since the other player started it; anything else is a plain attack.
    const int avengedId = call.Int(TargetDetail);
    const auto& fights = call.Role.Battles->Fights;
    const auto avenged = fights.find(avengedId);
    // The named fight must be one in which this rival attacked this player, and it can be avenged
    // once. An id that fits none of this is not refused but gets the ordinary checks.
    const bool isRevenge = avenged != fights.end() && !avenged->second.RevengeTaken &&
                           avenged->second.Defender.UserId == call.Role.UserId &&
                           avenged->second.Attacker.UserId == rival.Public.UserId;
    if (isRevenge)
        call.Role.Battles.Edit().Fights.at(avengedId).RevengeTaken = true;
    else
        CheckAttackRules(call, rival);
    Pay(call.Role, ResourceType::Turn, AttackTurns);
    Fight fight;
    fight.MapId = RivalMap(rival);
    fight.Attacker = AttackingSide(call);
    fight.Defender = RivalSide(rival, {});
    Fought(call, std::move(fight));
}

void AttackCamp(Call& call)
{
    const int castleId = call.Int(Target);
    const int index = call.Int(TargetDetail);
    const auto campaign = call.Role.Campaigns.find(castleId);
    Require(campaign != call.Role.Campaigns.end() && !call.Role.Castles.contains(castleId),
            "This castle cannot be attacked.");
    const CastleInfo& castle = CastleInfo::Get(castleId);
    // The campaign's value is the number of camps beaten, which is also the index of the next one.
    // With 3 camps and a value of 2, only index 2 is accepted.
    Require(index == campaign->second && index < std::ssize(castle.CampForces), "Beat the camps in their order.");
    Fight fight;
    fight.Type = Fight::CampaignType;
    fight.MapId = PveForceInfo::Get(castle.CampForces.at(static_cast<size_t>(index))).Map;
    fight.Attacker = AttackingSide(call);
    fight.Defender = CampSide(castleId, index, call.Now);
    // A loss changes nothing in the campaign, so the same camp can be tried again. The iterator is
    // used after the fight, so nothing that Fought runs may erase this entry.
    if (Fought(call, std::move(fight)).AttackerWon) {
        ++campaign->second;
        // Beating the last camp brings the value to the number of camps, and the castle is taken.
        if (campaign->second == std::ssize(castle.CampForces))
            TakeCastle(call.Role, castleId);
    }
}

void FetchOpponents(Call& call)
{
    struct Rung {
        std::string UserId;
        int64_t Glory;
        const Rival* Other;
    };
    // The player goes in first and the sort is stable, so they stand above rivals with equal
    // glory. A null Other marks their row.
    std::vector<Rung> ladder{{call.Role.UserId, call.Role.Amount(ResourceType::Glory), nullptr}};
    for (const Rival& rival : call.Role.Battles->Rivals)
        ladder.push_back({rival.Public.UserId, rival.Public.Glory, &rival});
    std::ranges::stable_sort(ladder, std::greater{}, &Rung::Glory);

    const std::string anchor = call.String(0);
    const auto at = std::ranges::find(ladder, anchor, &Rung::UserId);
    Require(at != ladder.end(), "No player has this id.");
    const auto index = at - ladder.begin();
    const auto higher = std::max(call.Int(4), 0), lower = std::max(call.Int(5), 0);
    std::vector<const Rung*> page;
    // Cut off at the ends of the ladder. With the anchor at 1, 3 higher and 2 lower, this takes
    // row 0 and the loop below takes 2 and 3. The anchor's own row is sent only on request.
    for (auto i = std::max<std::ptrdiff_t>(index - higher, 0); i < index; ++i)
        page.push_back(&ladder[static_cast<size_t>(i)]);
    if (call.Request.getBoolean(3))
        page.push_back(&*at);
    for (auto i = index + 1; i <= std::min<std::ptrdiff_t>(index + lower, std::ssize(ladder) - 1); ++i)
        page.push_back(&ladder[static_cast<size_t>(i)]);
    // Row by row: each rival's names may be long.
    call.Reply.addArrayObject(0, page.size(), [&](size_t row) {
        const Rung& rung = *page[row];
        if (rung.Other)
            return RivalIndex(*rung.Other);
        // Built without troops or soldier stats, as the row needs just the player's index. Keys 12
        // and 13 add the shield and the guild.
        FBEncode own = IndexOf(PlayerSide(call.Role, {}, {}, {}));
        own.addLong(12, call.Role.ShieldEndsAt).addInt(13, call.Role.GuildId > 0 ? SandboxGuildType : 0);
        return own;
    });
}

/// The best spy level among the player's castles.
int SpyLevel(const Call& call)
{
    int level = 1;
    for (const auto& [id, castle] : call.Role.Castles) {
        // Castles that the client's state does not hold are passed over. Without any castle the
        // level stays 1.
        if (const auto model = call.Client().GetCastle(id))
            level = std::max(level, DataHelper::SpyPointLevel(DataHelper::SpyPoints(*model, call.Client())));
    }
    return level;
}

void ScoutPlayer(Call& call)
{
    const Rival& rival = GetRival(call, call.String(0));
    Pay(call.Role, ResourceType::Turn, ScoutTurns);
    BattleRecords& records = call.Role.Battles.Edit();
    const int id = ++records.LastId;
    const int level = SpyLevel(call);
    // The report is written now and kept, so it shows the rival as they were at this moment. The
    // reply carries only its id.
    records.Scouts[id] = {id, call.Now, rival.Public.UserId, true, level, ScoutText(rival, level)};
    call.Reply.addInt(0, id);
}

} // namespace

FightSide PlayerFightSide(const Call& call, std::vector<FightTroop> troops)
{
    // Indexed by soldier type, hence one longer than the count.
    std::vector<int> damage(SoldierTypeCount + 1), hitPoints(SoldierTypeCount + 1);
    for (int soldier = SoldierType::Peasant; soldier <= SoldierTypeCount; ++soldier) {
        // A type with a stored level of 0 fights with the stats of level 1.
        const int level = std::max(call.Role.SoldierLevels[static_cast<size_t>(soldier)], 1);
        damage[static_cast<size_t>(soldier)] = DataHelper::SoldierDmg(soldier, level, call.Client(), nullptr);
        hitPoints[static_cast<size_t>(soldier)] = DataHelper::SoldierHP(soldier, level, call.Client(), nullptr);
    }
    return PlayerSide(call.Role, std::move(troops), damage, hitPoints);
}

HandlerTable BattleHandlers()
{
    return {{Command::BoPhong, SetDefence},
            {Command::PullFightingScript, PullFightingScript},
            {Command::PvP, AttackPlayer},
            {Command::PvECampaign, AttackCamp},
            {Command::FetchOpponents, FetchOpponents},
            {Command::Scout, ScoutPlayer}};
}

void FetchRivalInfo(Call& call)
{
    call.Reply.addObject(0, RivalIndex(GetRival(call, call.String(0))));
}

void AskRivalFriendship(Call& call)
{
    const Rival& rival = GetRival(call, call.String(0));
    // Requests are kept by user id, and a second one to the same rival is refused.
    Require(!call.Role.Battles->FriendRequests.contains(rival.Public.UserId), "You have asked already.");
    call.Role.Battles.Edit().FriendRequests.insert(rival.Public.UserId);
}

} // namespace velmor::sandbox
