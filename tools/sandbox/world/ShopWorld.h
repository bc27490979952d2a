#pragma once

#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// VIP running part-way through its level, and a few VIP items to use.
void SetUpShop(Role& role);

/// The daily VIP reward, event 6: on while VIP runs, taken once a day.
void AddVipReward(FBEncode& activity, const Role& role);

/// The total, never below the level's threshold.
int VipExpOf(const Role& role);
/// Time items add to what is left; experience raises the level as far as it reaches. Refuses what cannot apply.
void ApplyVipItem(Role& role, int itemId, int64_t now);

} // namespace velmor::sandbox
