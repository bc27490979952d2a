#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace velmor {
class ArmyForceParams;
class ClientModel;
class HeroModel;
} // namespace velmor

namespace velmor::DataHelper {

/// How many soldiers of a type the hero can lead; 0 for a type that does not exist.
int TroopCapacity(const HeroModel& hero, int soldierType);

/// The deployed troops must stand on the first bases, without a gap.
bool IsFightingForcesValid(const ArmyForceParams& force, int numBases);

/// Given a client, only the heroes that the player still owns count.
int NumDeployHeroes(const ArmyForceParams& force, const ClientModel* client = nullptr);
int NumDeployHeroesWithFullSoldiers(const ArmyForceParams& force, const ClientModel& client);
// In the unit of `HeroModel::Soliders`.
int NumDeploySoldiers(const ArmyForceParams& force);
int NumMaxDeploySoldiers(const ArmyForceParams& force, const ClientModel& client);

// The bases that still lack a troop, or a full one; -1 when all of them do.
int CheckNotifyForces(const ArmyForceParams& force, const ClientModel& client);
int CheckNotofyForcesWithFullSoldier(const ArmyForceParams& force, const ClientModel& client);

/// Writes the hero, tactic, soldier type and number of each troop of `from` into `to`, whose other figures stay.
void CopyTroops(const ArmyForceParams& from, ArmyForceParams& to);

/// A war force takes no soldiers from the castles: each unlocked soldier type is offered in full, by type id.
std::vector<std::int64_t> WarSoldiers(const ClientModel& client);

/// What a camp sends: the stored force with the edited troops written over it, `stored` itself untouched, and a base
/// that only the edit had, left empty, dropped.
Ref<ArmyForceParams> WithEditedTroops(const ArmyForceParams& stored, const ArmyForceParams& edited);

/// Drops the empty troops at the end of `force` that it was given only to be filled (`wasOwn` false), so that it still
/// fills its slots from 0 without a gap, as it is sent.
void DropAddedEmptyTail(ArmyForceParams& force, const std::function<bool(int base)>& wasOwn);

/// Gives each troop as many soldiers as its hero leads, earlier bases first, while the stock lasts.
void FillFullPossibleSoldiers(ArmyForceParams& force, const ClientModel& client);

} // namespace velmor::DataHelper
