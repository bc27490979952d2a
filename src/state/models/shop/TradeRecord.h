#pragma once

#include "framework/sync/InstanceModel.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/inventory/Equipment.h"

namespace velmor {

/// One listing on the equipment market.
class TradeRecord : public InstanceModel {
public:
    TradeRecord();

    Field<int> Id{this, 1};
    Field<std::string> OwnerId{this, 2};
    Field<std::string> OwnerName{this, 3};
    Field<int64_t> CreateAt{this, 4};
    /// In cash.
    Field<int> Price{this, 5};
    Field<velmor::Equipment> Equipment{this, 9};
    /// As the server computed them.
    Field<HeroAttributes> EquipAttributes{this, 10};
};

} // namespace velmor
