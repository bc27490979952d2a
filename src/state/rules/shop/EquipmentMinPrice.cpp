/*
 * Works out a piece's market floor price from separate parts, each read from a table row that the
 * piece's present state selects. The parts do not affect one another, and the floor is their plain
 * sum. The special effect is the one part that weighs two candidates, the current effect and a
 * pending roll.
 */
#include "state/rules/shop/EquipmentMinPrice.h"

#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/DacCheLevelInfo.h"
#include "data/tables/equipment/DacCheMinPriceInfo.h"
#include "data/tables/equipment/MinimumPriceByLevel.h"
#include "data/tables/equipment/MinimumPriceBySocket.h"
#include "data/tables/equipment/QualityInfo.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/equipment/EquipmentStats.h"
#include "state/rules/equipment/EquipmentUpgrades.h"

#include <algorithm>

namespace velmor::DataHelper {
namespace {

/// Not every effect value has a floor of its own.
int EffectFloor(int effectId, int effectValue)
{
    // A null row is an expected result here, hence Find rather than Get; it counts as a floor of
    // 0.
    const DacCheMinPriceInfo* row = DacCheMinPriceInfo::Find(DacCheMinPriceInfo::Key(effectId, effectValue));
    return row ? row->MinPrice : 0;
}

} // namespace

EquipmentMinPriceParts EquipmentMinPriceOf(const Equipment& equip)
{
    EquipmentMinPriceParts parts;
    // From the limit-break level on, the floor follows the cap the piece has reached.
    const int levelKey = equip.Level() < LimitBreakLevel ? equip.Level() : EquipmentLevelMax(equip);
    parts.Level = MinimumPriceByLevel::Get(levelKey).Cash;
    // Locked sockets and those with a gem add nothing.
    const auto open = std::ranges::count(equip.Sockets(), Equipment::OpenSocket);
    // The row is chosen by the number of open sockets and is read even when there are none, so the
    // table needs a row for 0 as well.
    parts.Sockets = MinimumPriceBySocket::Get(static_cast<int>(open)).Cash;
    parts.Quality = QualityInfo::Get(equip.Quality()).MinimunMarketPrice;
    parts.Star = GetEquipStarInfo(equip).MinimunMarketPrice;
    int current = 0, pending = 0;
    // An effect id of 0 means that there is no effect, and the special level then adds nothing
    // either.
    if (equip.PerEffectId() != 0) {
        parts.SpecialLevel = DacCheLevelInfo::Get(equip.PerLevel()).MinPrice;
        current = EffectFloor(equip.PerEffectId(), equip.PerEffectVal());
    }
    // A pending roll counts even on a piece that has no current effect.
    if (equip.NextPerEffectId() >= 1)
        pending = EffectFloor(equip.NextPerEffectId(), equip.NextPerEffectVal());
    // The larger floor counts, not the sum: 300 now and 500 pending give 500.
    parts.SpecialEffect = std::max(current, pending);
    return parts;
}

int EquipmentMinPrice(const Equipment& equip)
{
    return EquipmentMinPriceOf(equip).Total();
}

} // namespace velmor::DataHelper
