#include "state/models/inventory/Equipment.h"

#include "data/ids/EquipmentType.h"
#include "data/tables/equipment/ClothesInfo.h"

namespace velmor {

const ClothesInfo& Equipment::EquipmentInfo() const
{
    return ClothesInfo::Get(ItemType());
}

int Equipment::EquipmentType() const
{
    return EquipmentInfo().Type;
}

bool Equipment::IsSeal() const
{
    return EquipmentType() == velmor::EquipmentType::Seal;
}

int Equipment::GetLastOpenExtraId() const
{
    if (SealExtra3Id() > 0)
        return 3;
    return SealExtra2Id() > 0 ? 2 : 1;
}

} // namespace velmor
