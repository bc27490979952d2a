/*
 * Serves the arena: registration, votes, morale, duel scripts and the shop, on a season that is
 * kept inside each player's role. Handlers that change what others would see in the season end
 * with Changed, which raises its version and makes a push due. TakeArenaPush later moves the
 * season on and sends it whole, in the same encoding that FetchArena replies with. Duels are not
 * stored as fights: they are rebuilt from the duel's result when a script is asked for.
 */
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/shop/ArenaShopInfo.h"
#include "framework/sync/SyncData.h"
#include "framework/sync/SyncMapModel.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/ArenaWorld.h"
#include "sandbox/world/BattleScript.h"
#include "sandbox/world/BattleWorld.h"
#include "sandbox/world/Treasury.h"
#include "sandbox/world/WatchedFights.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

constexpr int LowestLevel = 7;
constexpr int MiddleLevel = 12;
constexpr int LightSeason = 1;
constexpr int MiddleSeason = 2;
constexpr int MaxUnlimited = 8;
constexpr int FightsPerDuel = 4;

/// The key of each round's map in the season, by round id.
int RoundKey(int round)
{
    // The index is not checked, so round must be 0 to 7. Round 2 goes to key 1 and round 6 to key
    // 5, but round 7 goes to 36, because ArenaSeasonOf uses 6 for the champion.
    constexpr int Keys[] = {0, 0, 1, 2, 3, 4, 5, 36};
    return Keys[round];
}

// The id is both the map key and field 0. In the warriors' map it is the seat plus one; the lucky
// voter, sent outside a map, gets 0.
FBEncode WarriorOf(const ArenaWarrior& warrior, int id)
{
    return MapElement(id)
        .addInt(0, id)
        .addString(1, warrior.UserId)
        .addString(2, warrior.Name)
        .addInt(3, warrior.Power)
        .addInt(8, warrior.Warlord)
        .addInt(13, warrior.MoraleRound);
}

FBEncode DuelOf(const ArenaDuelState& duel)
{
    return MapElement(duel.Id)
        .addInt(0, duel.Id)
        .addString(1, duel.TeamA)
        .addString(2, duel.TeamB)
        .addString(3, duel.Winner)
        .addInt(8, duel.VotesA)
        .addInt(9, duel.VotesB)
        .addInt(10, duel.WinsA)
        .addInt(11, duel.WinsB);
}

// Ranks come from the order of the rows, so they must arrive sorted, best first. The first row
// gets id 1.
std::vector<FBEncode> TopOf(const std::vector<ArenaTop>& rows)
{
    std::vector<FBEncode> top;
    for (size_t rank = 0; rank < rows.size(); ++rank) {
        const int id = static_cast<int>(rank) + 1;
        top.push_back(MapElement(id)
                          .addInt(0, id)
                          .addString(1, rows[rank].UserId)
                          .addString(2, rows[rank].Name)
                          .addInt(3, rows[rank].Warlord)
                          .addInt(5, rows[rank].Championships));
    }
    return top;
}

std::vector<int64_t> TimesOf(const std::array<int64_t, ArenaSeason::Rounds>& times)
{
    return {times.begin(), times.end()};
}

void CheckOpen(const Call& call)
{
    const ArenaRole& arena = call.Role.Arena;
    const int level = call.Role.Level;
    // Register copies the season's id here, so a season with a new id opens registration again.
    Require(arena.ArenaId != arena.Season.Id, "You are registered already.");
    Require(level >= LowestLevel, "Your level is too low for the arena.");
    // Refuses just the season of the other rank: level 9 is turned away from season 2, and level
    // 12 from season 1.
    Require(arena.Season.Id != (level < MiddleLevel ? MiddleSeason : LightSeason), "This season is not for your rank.");
    Require(call.Now < arena.Season.StopRegisterAt, "Registration has closed.");
}

/// The running round's duel, while its voting lasts.
ArenaDuelState& OpenDuel(Call& call, int roundId, int duelId)
{
    // Hands back a reference into the player's season, so votes written to the duel stay. The
    // round is matched with the running one before it is used as an index into the vote times.
    ArenaSeason& season = call.Role.Arena.Season;
    Require(roundId == RunningArenaRound(season), "That round is not running.");
    ArenaDuelState* duel = FindArenaDuel(season, roundId, duelId);
    Require(duel != nullptr, "There is no such duel.");
    Require(call.Now < season.StopVoteTime[static_cast<size_t>(roundId)], "Voting has closed for this round.");
    return *duel;
}

// Call it after the change is made. A PushAt of now already counts as due in TakeArenaPush.
void Changed(Call& call)
{
    ++call.Role.Arena.Season.DataVersion;
    call.Role.Arena.PushAt = call.Now;
}

void FetchArena(Call& call)
{
    // Brings the season up to the present first, so that the reply does not show a round that has
    // ended.
    AdvanceArena(call.Role.Arena, call.Role.UserId, call.Role.Name, call.Now);
    call.Reply.addObject(0, ArenaSeasonOf(call.Role.Arena.Season));
}

void SetupForce(Call& call)
{
    // WarriorSide fights with this force, and falls back to the castle's defence while it is
    // empty.
    call.Role.Arena.Force = WarForceOf(call);
}

void Register(Call& call)
{
    CheckOpen(call);
    call.Role.Arena.ArenaId = call.Role.Arena.Season.Id;
    ++call.Role.Arena.Season.NumOfRegister;
    Changed(call);
}

void Vote(Call& call)
{
    const std::string warriorId = call.String(0);
    const int roundId = call.Int(1), duelId = call.Int(2), coins = call.Int(3);
    ArenaRole& arena = call.Role.Arena;
    ArenaDuelState& duel = OpenDuel(call, roundId, duelId);
    // TeamB is empty in a bye, so an empty id must not count as a vote for it.
    Require(warriorId == duel.TeamA || (warriorId == duel.TeamB && !warriorId.empty()), "No such warrior in the duel.");
    // This also bounds the index into Votes below, so the array's size is the daily limit.
    Require(arena.DailyVote < static_cast<int>(arena.Votes.size()), "You have voted three times today.");
    Require(std::ranges::none_of(arena.Votes, [&](const auto& vote) { return vote.first == warriorId; }),
            "You have voted for this warrior already.");
    // The first vote of a day is free and each later one costs ArenaVoteCost. The client must send
    // the same number.
    const int cost = arena.DailyVote == 0 ? 0 : ArenaVoteCost;
    Require(coins == cost, "The price has changed.");
    Pay(call.Role, ResourceType::ArenaCoin, cost);
    // The old count picks the slot, then goes up: the second vote lands in slot 1 and leaves
    // DailyVote at 2.
    arena.Votes[static_cast<size_t>(arena.DailyVote++)] = {warriorId, roundId};
    ++(warriorId == duel.TeamA ? duel.VotesA : duel.VotesB);
    Changed(call);
}

void ActivateMorale(Call& call)
{
    const std::string warriorId = call.String(0);
    ArenaDuelState& duel = OpenDuel(call, call.Int(1), call.Int(2));
    Require(warriorId == call.Role.UserId && (duel.TeamA == warriorId || duel.TeamB == warriorId),
            "Only your own morale can be raised.");
    Require(!duel.TeamA.empty() && !duel.TeamB.empty(), "There is no opponent.");
    ArenaWarrior* warrior = FindArenaWarrior(call.Role.Arena.Season, warriorId);
    // 0 means that morale is unused. Storing the round's id marks it as spent and tells the client
    // in which round it counts.
    Require(warrior != nullptr && warrior->MoraleRound == 0, "Morale is raised once a season.");
    warrior->MoraleRound = call.Int(1);
    Changed(call);
}

// The player's own side comes from their real troops; everyone else's is invented from the user
// id. The hash gives the same id the same number from 0 to 999 throughout a run. A warrior missing
// from the season goes by their id as a name.
FightSide WarriorSide(const Role& role, const std::string& userId)
{
    if (userId == role.UserId) {
        std::vector<FightTroop> troops;
        for (const auto& [base, troop] : role.Arena.Force.empty() ? role.Defence : role.Arena.Force)
            troops.push_back(troop);
        return PlayerSide(role, std::move(troops), {}, {});
    }
    const auto& warriors = role.Arena.Season.Warriors;
    const auto warrior = std::ranges::find(warriors, userId, &ArenaWarrior::UserId);
    return InventedSide(role, userId, warrior != warriors.end() ? warrior->Name : userId, 0,
                        static_cast<int>(std::hash<std::string>{}(userId) % 1'000));
}

/// One of a duel's four fights, the same at every asking: A attacks in the first two, B in the others, and A wins
/// the first `WinsA` of them.
Fight DuelFight(const Role& role, const ArenaDuelState& duel, int index)
{
    // With WinsA at 3, A attacks and wins fights 1 and 2. In fight 3 B attacks and A wins, so the
    // two flags differ and the attacker loses. In fight 4 B attacks and A loses, so both are false
    // and the attacker wins.
    const bool aAttacks = index <= FightsPerDuel / 2;
    const bool aWins = index <= duel.WinsA;
    FightSide a = WarriorSide(role, duel.TeamA), b = WarriorSide(role, duel.TeamB);
    // Four ids per duel, so none collide: duel 5 has 21 to 24 and duel 6 starts at 25. The two
    // choices are opposite, so each side is moved once.
    return WatchedFight(duel.Id * FightsPerDuel + index, role.Arena.Season.StartTime.front(),
                        aAttacks ? std::move(a) : std::move(b), aAttacks ? std::move(b) : std::move(a),
                        aAttacks == aWins);
}

void LoadScript(Call& call)
{
    const int duelId = call.Int(0), fight = call.Int(1);
    Require(fight >= 1 && fight <= FightsPerDuel, "A duel has four fights.");
    const ArenaSeason& season = call.Role.Arena.Season;
    const ArenaDuelState* duel = nullptr;
    // The client names only the duel, so every round is searched.
    for (const auto& [round, duels] : season.Duels)
        for (const ArenaDuelState& each : duels)
            if (each.Id == duelId)
                duel = &each;
    Require(duel != nullptr, "There is no such duel.");
    // Undecided, or a bye: nothing was fought, so there is no script to send.
    if (duel->Winner.empty() || duel->TeamB.empty())
        return;
    call.Reply.addObject(0, ScriptOf(DuelFight(call.Role, *duel, fight), fight <= FightsPerDuel / 2));
}

void BuyItem(Call& call)
{
    const int shopId = call.Int(0), count = call.Int(1), cash = call.Int(2);
    const ArenaShopInfo* good = ArenaShopInfo::Find(shopId);
    Require(good != nullptr && good->Reward.size() >= 3, "That is not sold here.");
    int& bought = call.Role.Arena.BoughtToday[shopId];
    // With a Max of 5 and 3 bought, 2 are left. A Max of 0 sets no daily limit, just 8 for one
    // purchase, whatever was bought before.
    const int most = good->Max == 0 ? MaxUnlimited : good->Max - bought;
    Require(count >= 1 && count <= most, "That is more than you may buy.");
    // Widened before multiplying, so a large price times the count does not overflow an int.
    const int64_t price = static_cast<int64_t>(good->NeedResQuantity) * count;
    // The client sends a cash amount with every purchase: it must equal the price for goods sold
    // for cash, and be 0 for goods sold for another resource.
    Require(good->NeedResType != ResourceType::Cash || cash == price, "The price has changed.");
    Require(good->NeedResType == ResourceType::Cash || cash == 0, "This is not sold for diamonds.");
    Pay(call.Role, good->NeedResType, price);
    // Writes through the reference into the role's record of today, after the payment has gone
    // through.
    bought += count;
    Rewards rewards;
    // Equipment is granted as one entry per piece. Other rewards are merged by multiplying the
    // amount: 10 of something bought 3 times becomes one entry of 30.
    if (good->Reward.front() == RewardKind::Equipment)
        rewards.assign(static_cast<size_t>(count), good->Reward);
    else
        rewards = {{good->Reward[0], good->Reward[1], good->Reward[2] * count}};
    Grant(call.Role, rewards);
    call.Reply.addObject(0, GiftPackOf(rewards));
}

} // namespace

FBEncode ArenaSeasonOf(const ArenaSeason& season)
{
    FBEncode data = FBEncode()
                        .addInt(0, season.Id)
                        .addInt(24, season.NumOfRegister)
                        .addInt(25, season.CoinOfChampion)
                        .addInt(26, season.CoinOfLuckyWarrior)
                        .addInt(27, season.CoinOfLuckyVoter)
                        .addLong(12, season.StopRegisterAt)
                        .addLong(23, season.DataVersion)
                        .addString(6, season.Champion)
                        .addString(7, season.LuckyWarrior)
                        .addString(8, season.LuckyVoter);
    // A round without duels still sends its map with the clearing element alone, which empties it
    // on the client. Real ids must not be 0, the id of that element.
    for (int round = ArenaFinal; round < ArenaSeason::Rounds; ++round) {
        // Cleared first: a duel that the server replaced must not linger.
        std::vector<FBEncode> duels{MapElement(0, SyncMapHeader::CLEAR)};
        if (const auto found = season.Duels.find(round); found != season.Duels.end())
            for (const ArenaDuelState& duel : found->second)
                duels.push_back(DuelOf(duel));
        data.addArrayObject(RoundKey(round), duels);
    }
    std::vector<FBEncode> warriors{MapElement(0, SyncMapHeader::CLEAR)};
    // Seats count from 0 but ids from 1, to stay clear of the clearing element.
    for (size_t seat = 0; seat < season.Warriors.size(); ++seat)
        warriors.push_back(WarriorOf(season.Warriors[seat], static_cast<int>(seat) + 1));
    return data.addArrayObject(9, warriors)
        .addArrayObject(28, TopOf(season.TopLight))
        .addArrayObject(29, TopOf(season.TopMiddle))
        .addArrayLong(14, TimesOf(season.StartTime))
        .addArrayLong(15, TimesOf(season.StartVoteTime))
        .addArrayLong(16, TimesOf(season.StopVoteTime))
        .addObject(35, WarriorOf(season.LuckyVoterInfo, 0));
}

std::optional<FBEncode> TakeArenaPush(Role& role, int64_t now)
{
    ArenaRole& arena = role.Arena;
    const bool due = arena.PushAt > 0 && arena.PushAt <= now;
    // AdvanceArena has to stand first: with the test of due in front, a due push would skip it and
    // send the season as it was before.
    if (!AdvanceArena(arena, role.UserId, role.Name, now) && !due)
        return std::nullopt;
    // Cleared because the whole season goes out now, including any change that set it.
    arena.PushAt = 0;
    return FBEncode().addObject(0, ArenaSeasonOf(arena.Season));
}

HandlerTable ArenaHandlers()
{
    return {{Command::ArenaData, FetchArena},
            {Command::ArenaSetupForce, SetupForce},
            {Command::ArenaRegister, Register},
            {Command::ArenaVote, Vote},
            {Command::ArenaBuyItem, BuyItem},
            {Command::ArenaLoadScript, LoadScript},
            {Command::ArenaActiveMorale, ActivateMorale}};
}

} // namespace velmor::sandbox
