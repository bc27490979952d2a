/*
 * Counts the bag slots in use and looks up equipment attributes, with an empty record as the
 * fallback.
 */
#include "state/models/inventory/InventoryModel.h"

#include "data/tables/items/ItemInfo.h"

namespace velmor {

InventoryModel::InventoryModel() = default;

int InventoryModel::NumItemSlots() const
{
    int slots = 0;
    for (const auto& [id, count] : Items()) {
        const ItemInfo* item = ItemInfo::Find(id);
        // Used-up entries stay in the map at 0 and take no slot. An item unknown to the table
        // still takes one, while a known item with `Slot` 0 or less does not.
        if (id > 0 && count > 0 && (!item || item->Slot > 0))
            ++slots;
    }
    return slots;
}

int InventoryModel::NumGemSlots() const
{
    int slots = 0;
    for (const auto& [id, count] : Gems()) {
        if (id > 0 && count > 0)
            ++slots;
    }
    return slots;
}

Ref<HeroAttributes> InventoryModel::GetEquipAttributes(int equipId) const
{
    const Ref<HeroAttributes> attributes = Attributes().Get(equipId);
    return attributes ? attributes : MakeRef<HeroAttributes>();
}

} // namespace velmor
