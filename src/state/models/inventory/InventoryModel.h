#pragma once

#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncMapSyncObject.h"
#include "framework/sync/SyncModel.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/inventory/Equipment.h"

namespace velmor {

/// How the delete and expand requests name the three bags.
enum class InventoryKind { Items = 11, Equipments = 35, Gems = 37 };

class InventoryModel : public SyncModel {
public:
    InventoryModel();

    /// Counts by item id. What is used up stays, with a count of 0; so do gems.
    Field<SyncMapPrimitive<int>> Items{this, 0};
    /// The pieces and seals that no hero wears.
    Field<SyncMapSyncObject<Equipment>> Equipments{this, 1};
    Field<SyncMapPrimitive<int>> Gems{this, 2};
    Field<int> ItemSize{this, 3};
    Field<int> EquipmentSize{this, 4};
    Field<int> GemSize{this, 5};
    /// By equipment id.
    Field<SyncMapSyncObject<HeroAttributes>> Attributes{this, 20};

    int GetItemCount(int itemId) const { return Items().Get(itemId); }
    int GetGemCount(int gemId) const { return Gems().Get(gemId); }
    int NumItemSlots() const;
    int NumGemSlots() const;
    /// An empty record when the server has sent none.
    Ref<HeroAttributes> GetEquipAttributes(int equipId) const;
};

} // namespace velmor
