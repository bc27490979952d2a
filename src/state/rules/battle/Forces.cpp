/*
 * Counts, checks and fills the troops of an army, which are kept by base number. Sizes come in two
 * measures: a hero's figure divided by the unit of a soldier type gives a head count, and a head
 * count times that unit gives the figure back. Edits are written over a clone of the stored force,
 * and empty troops that the edit added are then cut from its end.
 */
#include "state/rules/battle/Forces.h"

#include "data/tables/battle/SoldierInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"

#include <algorithm>

namespace velmor::DataHelper {

namespace {

constexpr std::int64_t WarSoldiersOfAType = 99999;

int UnitOf(int soldierType)
{
    const SoldierInfo* soldier = SoldierInfo::Find(soldierType);
    return soldier ? soldier->Unit : 0;
}

int BasesLeft(int filled, const ClientModel& client)
{
    // With room for 5 troops and 3 filled the result is 2, and with all filled it is 0. With none
    // filled it is -1 instead of 5, so callers must test for that before using it as a count.
    return filled == 0 ? -1 : client.BattleData().TroopSize() - filled;
}

} // namespace

int TroopCapacity(const HeroModel& hero, int soldierType)
{
    // A hero with 1000 and a type of unit 30 gives 33 soldiers, the remainder being dropped. A
    // missing type has unit 0 and must not reach the division.
    const int unit = UnitOf(soldierType);
    return unit > 0 ? hero.Soliders() / unit : 0;
}

bool IsFightingForcesValid(const ArmyForceParams& force, int numBases)
{
    int deployed = 0;
    for (int base = 0; base < numBases; ++base) {
        const Ref<PackTroopParams> troop = force.Get(base);
        if (!troop || !troop->IsDeployed())
            continue;
        // `deployed` doubles as the next base that may be taken. Troops on bases 0 and 2 fail at
        // base 2, where it is still 1.
        if (base != deployed)
            return false;
        ++deployed;
    }
    return deployed > 0;
}

int NumDeployHeroes(const ArmyForceParams& force, const ClientModel* client)
{
    int heroes = 0;
    for (const auto& [base, troop] : force) {
        if (troop->IsDeployed() && (!client || client->HasHero(troop->HeroId())))
            ++heroes;
    }
    return heroes;
}

int NumDeployHeroesWithFullSoldiers(const ArmyForceParams& force, const ClientModel& client)
{
    int heroes = 0;
    for (const auto& [base, troop] : force) {
        const Ref<HeroModel> hero = client.GetHero(troop->HeroId());
        // The type check matters because a capacity can be 0, which a troop without soldiers would
        // otherwise reach and count as full.
        if (hero && troop->SoldierId() > 0 && troop->DeployedNumber() >= TroopCapacity(*hero, troop->SoldierId()))
            ++heroes;
    }
    return heroes;
}

int NumDeploySoldiers(const ArmyForceParams& force)
{
    int soldiers = 0;
    for (const auto& [base, troop] : force) {
        if (troop->IsDeployed())
            soldiers += troop->DeployedNumber() * UnitOf(troop->SoldierId());
    }
    return soldiers;
}

int NumMaxDeploySoldiers(const ArmyForceParams& force, const ClientModel& client)
{
    int soldiers = 0;
    for (const auto& [base, troop] : force) {
        if (const Ref<HeroModel> hero = client.GetHero(troop->HeroId()))
            soldiers += hero->Soliders();
    }
    return soldiers;
}

int CheckNotifyForces(const ArmyForceParams& force, const ClientModel& client)
{
    return BasesLeft(NumDeployHeroes(force, &client), client);
}

int CheckNotofyForcesWithFullSoldier(const ArmyForceParams& force, const ClientModel& client)
{
    return BasesLeft(NumDeployHeroesWithFullSoldiers(force, client), client);
}

void FillFullPossibleSoldiers(ArmyForceParams& force, const ClientModel& client)
{
    // Troops of the same type share one stock. With 100 in stock and capacities of 80 and 60, the
    // first troop gets 80 and the second the remaining 20.
    OrderedMap<int, int64_t> handedOut;
    for (const auto& [base, troop] : force) {
        const Ref<HeroModel> hero = client.GetHero(troop->HeroId());
        const int type = troop->SoldierId();
        if (!hero || troop->ChienPhapId() <= 0 || type <= 0)
            continue;
        const int64_t available = client.GameModel().SoldiersPack()[type] - handedOut[type];
        troop->SetDeployedNumber(static_cast<int>(std::min<int64_t>(available, TroopCapacity(*hero, type))));
        handedOut[type] += troop->DeployedNumber();
    }
}

void CopyTroops(const ArmyForceParams& from, ArmyForceParams& to)
{
    for (const auto& [base, troop] : from) {
        // A troop as the server sent it may be shorter than one that is set up.
        Ref<PackTroopParams> target = MakeRef<PackTroopParams>(PackTroopParams::COUNT);
        // The other figures are taken over first, then the four edited ones are written on top. A
        // new troop replaces the old one, so whoever still holds the old one sees no change.
        if (to.Contains(base))
            for (int i = 0; i < PackTroopParams::COUNT; ++i)
                target->Set(i, to.GetTroop(base)->At(i));
        target->SetHeroId(troop->HeroId());
        target->SetChienPhapId(troop->ChienPhapId());
        target->SetSoldierId(troop->SoldierId());
        target->SetDeployedNumber(troop->DeployedNumber());
        to.Dictionary().Set(base, target);
    }
}

std::vector<std::int64_t> WarSoldiers(const ClientModel& client)
{
    const auto& levels = client.BattleData().SoldierLevel();
    // The index is the type id, so locked types keep their place with 0. A negative count must not
    // be cast to an unsigned size.
    std::vector<std::int64_t> soldiers(static_cast<size_t>(std::max(levels.Count(), 0)), 0);
    for (int type = 0; type < levels.Count(); ++type)
        if (levels[type] > 0)
            soldiers[static_cast<size_t>(type)] = WarSoldiersOfAType;
    return soldiers;
}

Ref<ArmyForceParams> WithEditedTroops(const ArmyForceParams& stored, const ArmyForceParams& edited)
{
    const auto sent = stored.Clone<ArmyForceParams>();
    CopyTroops(edited, *sent);
    // Ownership is judged by `stored`, because `sent` already holds the added bases by now.
    DropAddedEmptyTail(*sent, [&stored](int base) { return stored.Contains(base); });
    return sent;
}

void DropAddedEmptyTail(ArmyForceParams& force, const std::function<bool(int base)>& wasOwn)
{
    // Starting at the count less one relies on bases numbered from 0 without a gap. The first base
    // that is owned, filled or absent ends the loop, so an empty one before it stays.
    for (int base = force.Count() - 1;
         base >= 0 && force.Contains(base) && !wasOwn(base) && force.GetTroop(base)->IsEmpty(); --base)
        force.Dictionary().Remove(base);
}

} // namespace velmor::DataHelper
