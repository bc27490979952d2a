#pragma once

#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// Four bundles, one of them ending before its restock; two equipment sets, the first one's discount ending before
/// its offer; and the free chest ready to open.
void SetUpSaleOffEvents(Role& role);

/// A bundle and a set as the activity element holds them, written as they stand.
FBEncode SaleOffBundleElement(const SaleOffBundle& bundle, int64_t restockAt);
FBEncode SaleOffSetElement(int id, const SaleOffSet& set);

/// The bundles, the chest's time and the sets of the activity element.
void AddSaleOffEvents(FBEncode& activity, const Role& role);

/// What the free chest gives, and how long it takes to refill.
const Rewards& SaleOffChestGoods();
constexpr int SaleOffChestRefill = 8 * 60 * 60;

} // namespace velmor::sandbox
