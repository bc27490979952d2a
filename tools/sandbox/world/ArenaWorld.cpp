/*
 * Plays an arena season from registration to champion, driven only by the time that the caller
 * passes in. StartingArena lays down the whole timetable; AdvanceArena then makes the first draw
 * and fights every round that has come due, seating each round's winners for the next. The running
 * round is not stored: it follows from which rounds have duels and whether a champion is known.
 */
#include "sandbox/world/ArenaWorld.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

// Both this and Finished lie outside the playable rounds 5 to 2, which is what keeps the loop in
// AdvanceArena from running before the draw or after the final.
constexpr int BeforeDraw = 7;
constexpr int Finished = 1;
constexpr int FightsPerDuel = 4;
constexpr int CoinsPerFightWon = 30;
constexpr int CoinsPerVoteWon = 40;

std::vector<ArenaWarrior> BracketWarriors()
{
    // The first seat is the player's once registered. One name carries markup, which must show as typed.
    return {
        {"A0101", "Aldric Vane", 1, 8200},     {"A0102", "Brannoc", 2, 7600},          {"A0103", "Cyrene", 3, 9100},
        {"A0104", "Dorran the Grey", 4, 6400}, {"A0105", "Elsbet", 5, 8800},           {"A0106", "Fyodor Ash", 6, 5900},
        {"A0107", "<i>Sable</i>", 7, 7300},    {"A0108", "Tamsin Rook", 8, 8100},      {"A0109", "Ulric", 9, 6900},
        {"A0110", "Vesna", 10, 9400},          {"A0111", "Wystan Hale", 11, 7000},     {"A0112", "Ysolde", 12, 6200},
        {"A0113", "Zoran Mir", 1, 8600},       {"A0114", "Ilka of the Ford", 2, 7900}, {"A0115", "Jorund", 3, 5600},
        {"A0116", "Kestrel", 4, 8400}};
}

std::vector<ArenaTop> Leaders(const char* prefix, int count, int best)
{
    std::vector<ArenaTop> rows;
    // Championships fall by one a row but stay at 1 or more: twelve rows from 9 give 9 down to 1,
    // then 1 for the last three.
    for (int rank = 0; rank < count; ++rank)
        rows.push_back({std::string(prefix) + std::to_string(rank + 1),
                        std::string(prefix) + " Champion " + std::to_string(rank + 1), rank % 12 + 1,
                        std::max(1, best - rank)});
    return rows;
}

/// The stronger side wins, the first on a tie; a raised morale counts for a tenth more.
void Fight(ArenaSeason& season, ArenaDuelState& duel, int round)
{
    const auto strength = [&](const std::string& userId) {
        const ArenaWarrior* warrior = FindArenaWarrior(season, userId);
        if (!warrior)
            return 0;
        // Morale counts in the one round it was raised for: a power of 8000 fights as 8800 there
        // and as 8000 again in the next.
        return warrior->MoraleRound == round ? warrior->Power + warrior->Power / 10 : warrior->Power;
    };
    // A warrior without an opponent goes through with all the fights won.
    if (duel.TeamB.empty()) {
        duel.Winner = duel.TeamA;
        duel.WinsA = FightsPerDuel;
        return;
    }
    const bool aWins = strength(duel.TeamA) >= strength(duel.TeamB);
    duel.Winner = aWins ? duel.TeamA : duel.TeamB;
    // A gap under 1000 ends 3 to 1, a wider one 4 to 0: 8200 against 7600 is close, 9100 against
    // 6400 is not.
    const bool close = std::abs(strength(duel.TeamA) - strength(duel.TeamB)) < 1000;
    (aWins ? duel.WinsA : duel.WinsB) = close ? 3 : FightsPerDuel;
    (aWins ? duel.WinsB : duel.WinsA) = close ? 1 : 0;
}

// Pairs neighbouring seats, with ids from the round: sixteen seats in round 5 become duels 501 to
// 508. The number of seats must be even, as an odd last one would get no duel.
void Draw(ArenaSeason& season, int round, const std::vector<std::string>& seats)
{
    // Indexing creates the round's entry, and that entry is what makes RunningArenaRound report
    // the round.
    std::vector<ArenaDuelState>& duels = season.Duels[round];
    for (size_t seat = 0; seat + 1 < seats.size(); seat += 2)
        duels.push_back(
            {.Id = round * 100 + static_cast<int>(seat / 2) + 1, .TeamA = seats[seat], .TeamB = seats[seat + 1]});
}

void PayPlayer(ArenaRole& arena, const std::string& userId, const std::vector<ArenaDuelState>& fought)
{
    // Coins follow the single fights won, so a 3 to 1 duel pays its winner 90 and its loser 30.
    for (const ArenaDuelState& duel : fought) {
        if (duel.TeamA == userId)
            arena.CoinsFromFighting += duel.WinsA * CoinsPerFightWon;
        else if (duel.TeamB == userId)
            arena.CoinsFromFighting += duel.WinsB * CoinsPerFightWon;
        for (const auto& [voted, round] : arena.Votes)
            if (!voted.empty() && voted == duel.Winner)
                arena.CoinsFromVote += CoinsPerVoteWon;
    }
}

} // namespace

ArenaRole StartingArena(int64_t now, const ArenaPace& pace)
{
    ArenaRole arena;
    ArenaSeason& season = arena.Season;
    season.StopRegisterAt = now + pace.Registration;
    season.NumOfRegister = 15;
    season.Warriors = BracketWarriors();
    // Each draw falls on the moment of the previous round's fights. At the usual pace round 5 is
    // drawn after 30 minutes and fought after 50, when round 4 is drawn, and the final is fought
    // after 110.
    for (int round = FirstArenaRound; round >= ArenaFinal; --round) {
        const int64_t drawn = season.StopRegisterAt + (FirstArenaRound - round) * pace.Round;
        season.StartVoteTime[static_cast<size_t>(round)] = drawn;
        season.StopVoteTime[static_cast<size_t>(round)] = drawn + pace.Vote;
        season.StartTime[static_cast<size_t>(round)] = drawn + pace.Round;
    }
    // Before the draw the bracket counts down to it.
    for (const int round : {6, 7})
        season.StartTime[static_cast<size_t>(round)] = season.StopRegisterAt;
    season.TopLight = Leaders("Light", 12, 9);
    season.TopMiddle = Leaders("Middle", 8, 6);
    return arena;
}

int RunningArenaRound(const ArenaSeason& season)
{
    // Must come first, since the duels of past rounds stay in the map after the final.
    if (!season.Champion.empty())
        return Finished;
    // Ids count down, so the lowest drawn round is the newest: with 5 and 4 drawn, 4 is running.
    for (int round = ArenaFinal; round <= FirstArenaRound; ++round)
        if (season.Duels.contains(round))
            return round;
    return BeforeDraw;
}

bool AdvanceArena(ArenaRole& arena, const std::string& userId, const std::string& name, int64_t now)
{
    ArenaSeason& season = arena.Season;
    bool changed = false;
    if (season.Duels.empty() && now >= season.StopRegisterAt) {
        // The registered player replaces the first warrior at the draw. The new entry is built
        // before it is assigned, so the MoraleRound of the old one can still be read.
        if (arena.ArenaId == season.Id)
            season.Warriors.front() = {userId, name, 1, 8000, season.Warriors.front().MoraleRound};
        std::vector<std::string> seats;
        for (const ArenaWarrior& warrior : season.Warriors)
            seats.push_back(warrior.UserId);
        Draw(season, FirstArenaRound, seats);
        changed = true;
    }
    // A late call plays several rounds in a row. Each pass draws the next round or names the
    // champion, so the loop ends.
    for (int round = RunningArenaRound(season); round >= ArenaFinal && round <= FirstArenaRound;
         round = RunningArenaRound(season)) {
        if (now < season.StartTime[static_cast<size_t>(round)])
            break;
        std::vector<std::string> winners;
        for (ArenaDuelState& duel : season.Duels[round]) {
            Fight(season, duel, round);
            winners.push_back(duel.Winner);
        }
        // Must follow the fights, as it reads the winner and the wins that Fight sets.
        PayPlayer(arena, userId, season.Duels[round]);
        if (round == ArenaFinal) {
            season.Champion = winners.front();
            season.LuckyWarrior = season.Warriors.back().UserId;
            season.LuckyVoter = "V0900";
            season.LuckyVoterInfo = {"V0900", "Quill the Lucky", 6, 3100, 0};
        } else {
            Draw(season, round - 1, winners);
        }
        changed = true;
    }
    // One step of the version, however many rounds this call played.
    if (changed)
        ++season.DataVersion;
    return changed;
}

ArenaDuelState* FindArenaDuel(ArenaSeason& season, int roundId, int duelId)
{
    const auto round = season.Duels.find(roundId);
    if (round == season.Duels.end())
        return nullptr;
    const auto found = std::ranges::find(round->second, duelId, &ArenaDuelState::Id);
    // The pointer leads into the season itself, so the caller can change the duel in place.
    return found == round->second.end() ? nullptr : &*found;
}

ArenaWarrior* FindArenaWarrior(ArenaSeason& season, const std::string& userId)
{
    const auto found = std::ranges::find(season.Warriors, userId, &ArenaWarrior::UserId);
    return found == season.Warriors.end() ? nullptr : &*found;
}

} // namespace velmor::sandbox
