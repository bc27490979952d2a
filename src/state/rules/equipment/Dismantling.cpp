/*
 * Decides whether a piece may be dismantled and what it pays, each amount worked out on its own:
 * from the rows of its level, star and binding level, from its bound effect, or from a quality row
 * that the caller passes in.
 */
#include "state/rules/equipment/Dismantling.h"

#include "data/ids/ItemId.h"
#include "data/tables/equipment/ClothesLevelInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/DacCheLevelInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/equipment/EquipmentStats.h"

#include <algorithm>

namespace velmor::DataHelper {

namespace {

constexpr int MaterialOfBoundEffect = 4;

// Quantities are stored by distance from LucThiet, so its own is at index 0; the ids of the other
// materials must follow it in the order of that list.
int QualityMaterial(const QualityInfo& quality, ItemId material)
{
    return quality.SellItemQuantity.at(material - ItemId::LucThiet);
}

} // namespace

bool EquipmentCanBreak(const Ref<Equipment>& equipment)
{
    // Values above OpenSocket are gem ids, so the highest one tells whether a gem is set. A null
    // piece passes.
    return !equipment || std::ranges::max(equipment->Sockets()) <= Equipment::OpenSocket;
}

int EquipmentBreakGiftGold(const Equipment& equipment)
{
    return ClothesLevelInfo::Get(equipment.Level()).SellGold;
}

int EquipmentBreakGiftHacThach(const Equipment& equipment)
{
    return GetEquipStarInfo(equipment).SellHachThach;
}

int EquipmentBreakGiftTinhhSa(const Equipment& equipment)
{
    // The server may send a binding level that the table lacks; it returns nothing then.
    const DacCheLevelInfo* level = DacCheLevelInfo::Find(equipment.PerLevel());
    return level ? level->ReceiveTinhSa : 0;
}

int EquipmentBreakGiftDacCheNgan(const Equipment& equipment)
{
    return equipment.PerEffectId() != 0 ? MaterialOfBoundEffect : 0;
}

int EquipmentBreakGiftLucThiet(const QualityInfo& quality)
{
    return QualityMaterial(quality, ItemId::LucThiet);
}

int EquipmentBreakGiftHoangThiet(const QualityInfo& quality)
{
    return QualityMaterial(quality, ItemId::HoangThiet);
}

int EquipmentBreakGiftXichThiet(const QualityInfo& quality)
{
    return QualityMaterial(quality, ItemId::XichThiet);
}

int EquipmentBreakGiftTuThiet(const QualityInfo& quality)
{
    return QualityMaterial(quality, ItemId::TuThiet);
}

} // namespace velmor::DataHelper
