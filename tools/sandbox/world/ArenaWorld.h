#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velmor::sandbox {

struct ArenaWarrior {
    std::string UserId;
    std::string Name;
    int Warlord = 0;
    int Power = 0;
    /// The round in which morale was raised; 0 for never.
    int MoraleRound = 0;
};

struct ArenaDuelState {
    int Id = 0;
    std::string TeamA;
    std::string TeamB;
    std::string Winner;
    int VotesA = 0;
    int VotesB = 0;
    int WinsA = 0;
    int WinsB = 0;
};

struct ArenaTop {
    std::string UserId;
    std::string Name;
    int Warlord = 0;
    int Championships = 0;
};

/// A season as this player finds it: sixteen warriors, drawn into the round of 16 when registration closes, and
/// fought out round by round to a champion.
struct ArenaSeason {
    static constexpr int Rounds = 8;
    int Id = 1;
    int DataVersion = 1;
    int64_t StopRegisterAt = 0;
    /// By round id.
    std::array<int64_t, Rounds> StartTime{};
    std::array<int64_t, Rounds> StartVoteTime{};
    std::array<int64_t, Rounds> StopVoteTime{};
    int NumOfRegister = 0;
    std::vector<ArenaWarrior> Warriors;
    /// The duels of each round that has been drawn, by round id.
    std::map<int, std::vector<ArenaDuelState>> Duels;
    std::string Champion;
    std::string LuckyWarrior;
    std::string LuckyVoter;
    ArenaWarrior LuckyVoterInfo;
    int CoinOfChampion = 5000;
    int CoinOfLuckyWarrior = 1200;
    int CoinOfLuckyVoter = 800;
    std::vector<ArenaTop> TopLight;
    std::vector<ArenaTop> TopMiddle;
};

/// The player's own arena state, and the season that it watches.
struct ArenaRole {
    /// The season that the player registered in.
    int ArenaId = 0;
    int DailyVote = 0;
    /// Three slots: the user id voted for and the round.
    std::array<std::pair<std::string, int>, 3> Votes{};
    int CoinsFromFighting = 0;
    int CoinsFromVote = 0;
    int LightChampionships = 0;
    int MiddleChampionships = 0;
    /// Arena shop goods bought today, by shop id.
    std::map<int, int> BoughtToday;
    /// The force that fights the player's duels, by base.
    std::map<int, std::vector<int>> Force;
    ArenaSeason Season;
    /// When the season is next pushed; 0 for never.
    int64_t PushAt = 0;
};

/// The rounds of the bracket that the sandbox plays, by round id.
inline constexpr int FirstArenaRound = 5;
inline constexpr int ArenaFinal = 2;
inline constexpr int ArenaVoteCost = 25;

/// How long each step of a season takes, in seconds.
struct ArenaPace {
    /// From the opening of registration to the draw.
    int64_t Registration = 0;
    /// From a round's draw to its fights, which draw the next round.
    int64_t Round = 0;
    /// From a round's draw to the close of its voting.
    int64_t Vote = 0;
};
inline constexpr ArenaPace UsualArenaPace{.Registration = 30 * 60, .Round = 20 * 60, .Vote = 15 * 60};
/// Quick enough to register, vote and see a round fought by hand.
inline constexpr ArenaPace FastArenaPace{.Registration = 90, .Round = 90, .Vote = 60};

/// A season whose registration opens at `now`.
ArenaRole StartingArena(int64_t now, const ArenaPace& pace = UsualArenaPace);
/// Draws and fights the rounds that are due by `now`; true when the season has changed. The player, of that id and
/// name, takes the first seat of the bracket when registered.
bool AdvanceArena(ArenaRole& arena, const std::string& userId, const std::string& name, int64_t now);
/// The round now running: 1 once a champion is known, 7 before the draw.
int RunningArenaRound(const ArenaSeason& season);
/// Null for a duel that the round does not hold.
ArenaDuelState* FindArenaDuel(ArenaSeason& season, int roundId, int duelId);
ArenaWarrior* FindArenaWarrior(ArenaSeason& season, const std::string& userId);

} // namespace velmor::sandbox
