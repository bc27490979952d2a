#pragma once

#include "framework/sync/SyncArrayObject.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/heroes/HeroModel.h"

namespace velmor {

class ArenaSessionModel;

/// The player's own state in the arena.
class ArenaModel : public SyncModel {
public:
    /// Only `Open` allows the request.
    enum class Registration { Registered, LevelTooLow, WrongSession, Open, Closed };

    static constexpr int VotesPerDay = 3;
    static constexpr int MinLevel = 7;
    /// From this level on a player belongs in the second of the two sessions.
    static constexpr int MiddleLevel = 12;

    ArenaModel();

    Field<ArmyForceParams> WarForce{this, 0};
    Field<SyncArrayObject<HeroModel>> WarHeroes{this, 1};
    Field<int> NumOfLightChampion{this, 2};
    Field<int> NumOfMiddleChampion{this, 3};
    Field<int> DailyVote{this, 4};
    Field<int> CointFromFighting{this, 6};
    Field<int> CointFromVote{this, 7};
    Field<int> Power{this, 8};
    /// The session that the player is registered in.
    Field<int> ArenaId{this, 9};
    Field<SyncMapPrimitive<int>> BoughtItems{this, 11};
    /// The user id voted for, and the round of the vote.
    Field<std::string> Vote1Team{this, 12};
    Field<int> Vote1Round{this, 13};
    Field<std::string> Vote2Team{this, 14};
    Field<int> Vote2Round{this, 15};
    Field<std::string> Vote3Team{this, 16};
    Field<int> Vote3Round{this, 17};
    /// The start and the end of the arena.
    Field<SyncArrayPrimive<int64_t>> StartTime{this, 19};

    bool CanVote(std::string_view warriorId) const;
    /// 0 when the player has not voted for the warrior.
    int FindVotedRound(std::string_view warriorId) const;
    int GetBoughtItemCount(int itemId) const { return BoughtItems().Get(itemId); }
    Registration RegistrationStatus(const ArenaSessionModel& session, int playerLevel, int64_t now) const;

    /// Morale is worth more the longer a warrior saves it.
    static int FindMoraleBonusPercentOfActiveRound(int round);
};

} // namespace velmor
