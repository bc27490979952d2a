#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmor::sandbox {

/// A hero as it went into a fight.
struct FightHero {
    int Id = 0;
    int Level = 1;
    int64_t Exp = 0;
    int Power = 0;
    int BirthYear = 0;
    int Loyal = 0;
};

/// Laid out as a fight script's troop: `PackTroopParams` and then damage and hit points.
using FightTroop = std::vector<int>;

/// One player's part in a fight, or a camp's.
struct FightSide {
    std::string UserId;
    std::string Name;
    int Kingdom = 0;
    int64_t Glory = 0;
    int Warlord = 0;
    int GuildId = 0;
    std::string GuildName;
    int VipLevel = 0;
    int Morale = 0;
    std::vector<FightHero> Heroes;
    /// By slot, from 0; an empty slot is all zeros.
    std::vector<FightTroop> Troops;
};

/// What one side took home.
struct FightReward {
    /// Resource type and amount.
    std::vector<std::pair<int, int>> Resources;
    struct HeroExp {
        int HeroId = 0;
        int Gain = 0;
        int64_t Before = 0;
    };
    std::vector<HeroExp> Heroes;
};

/// Everything that a fight script is made from; the script itself is generated again from it on demand.
struct Fight {
    static constexpr int PlayerType = 1;
    static constexpr int CampaignType = 2;

    int Id = 0;
    int64_t At = 0;
    int Type = PlayerType;
    int MapId = 1;
    int Season = 0;
    FightSide Attacker;
    FightSide Defender;
    FightReward AttackerReward;
    FightReward DefenderReward;
    bool AttackerWon = false;
    bool RevengeTaken = false;
};

/// Another player on the glory ladder. Invented: nobody plays it.
struct Rival {
    FightSide Public;
    int64_t ShieldEndsAt = 0;
    int GuildType = 0;
    int GuildFunc = 0;
    /// By base, laid out as `PackTroopParams`.
    std::vector<std::vector<int>> Defence;
};

struct ScoutRecord {
    int Id = 0;
    int64_t At = 0;
    std::string RivalId;
    bool IsMine = true;
    int Level = 1;
    std::string Result;
};

/// The player's battles: the ladder around it and the stored past.
struct BattleRecords {
    std::vector<Rival> Rivals;
    /// By script id.
    std::map<int, Fight> Fights;
    std::map<int, ScoutRecord> Scouts;
    std::set<std::string> FriendRequests;
    int LastId = 0;

    const Rival* FindRival(const std::string& userId) const;
};

} // namespace velmor::sandbox
