#pragma once

#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncModel.h"
#include "state/models/arena/ArenaDuel.h"
#include "state/models/arena/ArenaRound.h"
#include "state/models/arena/ArenaTopElement.h"
#include "state/models/arena/WarriorModel.h"

namespace velmor {

/// One season of the arena as the server publishes it.
class ArenaSessionModel : public SyncModel {
public:
    using Duels = SyncMapModel<ArenaDuel>;

    ArenaSessionModel();

    Field<int> Id{this, 0};
    Field<Duels> Round2{this, 1};
    Field<Duels> Round4{this, 2};
    Field<Duels> Round8{this, 3};
    Field<Duels> Round16{this, 4};
    Field<Duels> Round32{this, 5};
    Field<Duels> Round64{this, 36};
    /// User ids, empty until they are decided.
    Field<std::string> Champion{this, 6};
    Field<std::string> LuckyWarrior{this, 7};
    Field<std::string> LuckyVoter{this, 8};
    Field<SyncMapModel<WarriorModel>> ListWarriors{this, 9};
    Field<int64_t> StartRegisterAt{this, 11};
    Field<int64_t> StopRegisterAt{this, 12};
    /// These three are indexed by round id.
    Field<SyncArrayPrimive<int64_t>> StartTime{this, 14};
    Field<SyncArrayPrimive<int64_t>> StartVoteTime{this, 15};
    Field<SyncArrayPrimive<int64_t>> StopVoteTime{this, 16};
    /// A long on the wire, but the fetch sends it back in 32 bits.
    Field<int> DataVersion{this, 23};
    Field<int> NumOfRegister{this, 24};
    Field<int> CoinOfChampion{this, 25};
    Field<int> CoinOfLuckyWarrior{this, 26};
    Field<int> CointOfLuckyVoter{this, 27};
    Field<SyncMapModel<ArenaTopElement>> TopLight{this, 28};
    Field<SyncMapModel<ArenaTopElement>> TopMiddle{this, 29};
    /// A voter need not be in `ListWarriors`.
    Field<WarriorModel> LuckyVoterInfo{this, 35};

    /// The first round also stands for a season that has no duels yet.
    int RunningRound() const;
    /// Null for an id that has no duels.
    Ref<const Duels> GetRound(int roundId) const;
    /// The duel of that id in any round; null when no round holds it.
    Ref<const ArenaDuel> FindDuel(int duelId) const;
};

} // namespace velmor
