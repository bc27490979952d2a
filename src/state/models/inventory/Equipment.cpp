/*
 * Resolves a piece's template and decides whether its record can be shown. `FindInfo` is the
 * tolerant lookup on which the type and readability checks rest, so an unknown template gives -1
 * or false there.
 */
#include "state/models/inventory/Equipment.h"

#include "data/ids/EquipmentType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesLevelInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/tables/seals/SealEnchantInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/seals/SealQualityInfo.h"

namespace velmor {

namespace {

constexpr int MaxStar = 5;

} // namespace

const ClothesInfo& Equipment::EquipmentInfo() const
{
    return ClothesInfo::Get(ItemType());
}

const ClothesInfo* Equipment::FindInfo() const
{
    return ClothesInfo::Find(ItemType());
}

int Equipment::EquipmentType() const
{
    const ClothesInfo* info = FindInfo();
    return info ? info->Type : -1;
}

bool Equipment::IsReadable() const
{
    const ClothesInfo* info = FindInfo();
    if (IsEmpty() || !info)
        return false;
    // Seals have their own quality, level and enchantment tables, and their star row is keyed by
    // kind alone.
    if (info->Type == velmor::EquipmentType::Seal)
        return SealQualityInfo::Contains(Quality()) && SealExpTreeInfo::Contains(Level()) &&
               SealEnchantInfo::Contains(SealEnchantLevel()) &&
               ClothesStarInfo::Contains(ClothesStarInfo::SealKey(info->Kind));
    // The star's range is tested before the key is built, so only 0 to `MaxStar` reaches it.
    return QualityInfo::Contains(Quality()) && ClothesLevelInfo::Contains(Level()) && Star() >= 0 &&
           Star() <= MaxStar && ClothesStarInfo::Contains(ClothesStarInfo::Key(info->Kind, Star()));
}

bool Equipment::IsSeal() const
{
    return EquipmentType() == velmor::EquipmentType::Seal;
}

int Equipment::GetLastOpenExtraId() const
{
    // The highest row with a positive id decides: second and third ids of 9 and 0 give 2.
    if (SealExtra3Id() > 0)
        return 3;
    return SealExtra2Id() > 0 ? 2 : 1;
}

} // namespace velmor
