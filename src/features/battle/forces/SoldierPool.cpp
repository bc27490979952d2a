/*
 * Works out how many soldiers of each type are free for a base, using the type id as the index
 * into the pool. Troops without both a hero and a soldier type take nothing from it.
 */
#include "features/battle/forces/SoldierPool.h"

#include "data/ids/SoldierType.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/player/GameModel.h"

namespace velmor::DataHelper {
namespace {

std::int64_t& Entry(SoldierPool& pool, int type)
{
    // An id past the end grows the pool with zeros, so a type that the stock left out can still be
    // written.
    if (static_cast<std::size_t>(type) >= pool.size())
        pool.resize(static_cast<std::size_t>(type) + 1);
    return pool[static_cast<std::size_t>(type)];
}

bool Counts(const PackTroopParams& troop)
{
    return troop.HeroId() >= 1 && troop.SoldierId() >= 1;
}

} // namespace

SoldierPool SoldiersInStock(const ClientModel& client)
{
    SoldierPool pool = client.GameModel().SoldiersPack().Values();
    Entry(pool, SoldierType::Peasant) = client.RealPeasants();
    return pool;
}

SoldierPool PoolForBase(SoldierPool pool, const ArmyForceParams& force, int baseId)
{
    for (const auto& [base, troop] : force) {
        if (Counts(*troop))
            Entry(pool, troop->SoldierId()) -= troop->DeployedNumber();
    }
    // The base's own troop is given back: from 1000, with 300 in this base and 200 in another, 800
    // remain.
    if (force.Contains(baseId)) {
        const PackTroopParams& own = *force.GetTroop(baseId);
        if (Counts(own))
            Entry(pool, own.SoldierId()) += own.DeployedNumber();
    }
    return pool;
}

std::int64_t CountOf(const SoldierPool& pool, int type)
{
    return type >= 0 && static_cast<std::size_t>(type) < pool.size() ? pool[static_cast<std::size_t>(type)] : 0;
}

} // namespace velmor::DataHelper
