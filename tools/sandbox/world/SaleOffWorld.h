#pragma once

#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// Offers shown in each group at a time: fewer than each group has, so that a new rotation shows others.
constexpr int SaleOffsPerGroup = 4;

/// Each group whose refresh time has come offers the next of its rows, all unbought, until the end of its hour, day
/// or week. A role without offers gets its first.
void RotateSaleOffs(Role& role, int64_t now);
int64_t NextSaleOffRotation(const Role& role);

/// What the offer at that position costs now: the hourly group's own price, else the table's.
int SaleOffPriceOf(const SaleOffGroup& group, std::size_t position);

/// Activity keys 20 to 22.
void AddSaleOffs(FBEncode& activity, const Role& role);

} // namespace velmor::sandbox
