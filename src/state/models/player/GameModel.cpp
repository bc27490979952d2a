#include "state/models/player/GameModel.h"

#include "data/ids/SoldierType.h"

#include <algorithm>
#include <limits>

namespace velmor {

GameModel::GameModel() = default;

int GameModel::PeakLevel() const
{
    return std::max(Level(), storedPeakLevel());
}

int64_t GameModel::Peasants() const
{
    return SoldiersPack()[SoldierType::Peasant];
}

int64_t GameModel::Infantries() const
{
    return SoldiersPack()[SoldierType::Infantry];
}

int64_t GameModel::Archers() const
{
    return SoldiersPack()[SoldierType::Archer];
}

int64_t GameModel::ElephantSoldiers() const
{
    return SoldiersPack()[SoldierType::Elephant];
}

int64_t GameModel::Cavalries() const
{
    return SoldiersPack()[SoldierType::Cavalry];
}

int64_t GameModel::Navies() const
{
    return SoldiersPack()[SoldierType::Navy];
}

int64_t GameModel::ArmyInStock() const
{
    int64_t army = 0;
    for (const int64_t soldiers : {Infantries(), Archers(), ElephantSoldiers(), Cavalries(), Navies()})
        army += std::max<int64_t>(soldiers, 0);
    return army;
}

int64_t GameModel::SoldierMaterials(int soldierType) const
{
    switch (soldierType) {
    case SoldierType::Infantry:
        return Shield();
    case SoldierType::Archer:
        return Bows();
    case SoldierType::Elephant:
        return Elephants();
    case SoldierType::Cavalry:
        return Horses();
    case SoldierType::Navy:
        return Ships();
    default:
        return 0;
    }
}

int GameModel::MoBinhTimer(int soldierType, int64_t now) const
{
    // An end long past must not wrap round to one far ahead.
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(MoBinhPack()[soldierType] - now, Limits::min(), Limits::max()));
}

int GameModel::GetAddedTurns(int64_t now) const
{
    // A settling time ahead of the clock adds nothing, and one far behind no more than fill the store; the seconds
    // between would not fit an int.
    constexpr int64_t Longest = int64_t{TURN_MAX} * SecondsPerTurn;
    return static_cast<int>(std::clamp<int64_t>(now - LastUpdateTurn(), 0, Longest) / SecondsPerTurn);
}

} // namespace velmor
