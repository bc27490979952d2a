#pragma once

#include "framework/sync/InstanceModel.h"
#include "state/models/rewards/GiftPack.h"

namespace velmor {

/// An equipment set, offered as two packs.
class EquipmentSetSaleOffModel : public InstanceModel {
public:
    EquipmentSetSaleOffModel();

    Field<int> NumBought1{this, 0};
    Field<int> NumBought2{this, 1};
    /// When the discount ends and when the offer does; 0 when not set.
    Field<int64_t> SaleOffEndAt{this, 2};
    Field<int64_t> ExpireAt{this, 3};
    Field<GiftPack> Set1Rewards{this, 6};
    Field<GiftPack> Set2Rewards{this, 7};
    Field<int> OriginalCash1{this, 8};
    Field<int> OriginalCash2{this, 9};
    Field<int> SaleOffCash1{this, 10};
    Field<int> SaleOffCash2{this, 11};
    Field<std::string> SetName{this, 12};
    Field<std::string> SetDecs{this, 13};
    Field<std::string> SetNote{this, 14};
    Field<std::string> SetPack1Name{this, 15};
    Field<std::string> SetPack1Decs{this, 16};
    Field<std::string> SetPack2Name{this, 17};
    /// The purchase limits.
    Field<int> NumCanBought1{this, 18};
    Field<int> NumCanBought2{this, 19};
    /// Higher is shown first.
    Field<int> Priority{this, 20};
    Field<int> Id{this, 21};
    Field<bool> IsSetDisable{this, 22};
};

} // namespace velmor
