/*
 * Sets up a role's VIP samples, writes the state of the daily VIP reward and applies VIP items,
 * which extend VipEndsAt or raise VipExp and VipLevel. Level thresholds come from VipInfo, and
 * VipExpOf lifts a stored total that lies below the level's own.
 */
#include "sandbox/world/ShopWorld.h"

#include "data/tables/items/ItemInfo.h"
#include "data/tables/shop/VipInfo.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/Refusal.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

constexpr int TopVipLevel = 15;
enum VipItemHandler { AddVipExp = 1, AddVipTime = 3 };
constexpr int HalfHourOfVip = 16;
constexpr int FiftyVipPoints = 12;

} // namespace

void SetUpShop(Role& role)
{
    role.VipExp = VipInfo::Get(role.VipLevel).Exp + 30;
    role.Items[HalfHourOfVip] = 2;
    role.Items[FiftyVipPoints] = 1;
}

void AddVipReward(FBEncode& activity, const Role& role)
{
    // Two times fall on the same day when their days end at the same moment; SettledAt serves as
    // the current time.
    const bool taken = role.VipRewardTakenAt > 0 && Calendar::EndOf(Calendar::Day, role.VipRewardTakenAt) ==
                                                        Calendar::EndOf(Calendar::Day, role.SettledAt);
    activity.addArrayInt(7, {0, 0, taken ? 1 : 0, 0, role.VipEndsAt > role.SettledAt ? 1 : 0});
}

int VipExpOf(const Role& role)
{
    return std::max(role.VipExp, VipInfo::Get(role.VipLevel).Exp);
}

void ApplyVipItem(Role& role, int itemId, int64_t now)
{
    const ItemInfo& item = ItemInfo::Get(itemId);
    const int value = item.Params.empty() ? 0 : item.Params.front();
    if (item.UseHandler == AddVipTime) {
        // With now at 1000 and a value of 1800, VIP that ended at 500 runs to 2800, and VIP that
        // ends at 1500 runs to 3300.
        role.VipEndsAt = std::max(role.VipEndsAt, now) + value;
        return;
    }
    Require(item.UseHandler == AddVipExp, "This is no VIP item.");
    Require(role.VipLevel < TopVipLevel, "You are at the top VIP level.");
    // A value of 0 is a promotion: exactly what the level lacks.
    role.VipExp = value > 0 ? VipExpOf(role) + value : VipInfo::Get(role.VipLevel + 1).Exp;
    // One item can pass several thresholds, hence the loop. The level is checked first, so no row
    // above the top level is read.
    while (role.VipLevel < TopVipLevel && VipInfo::Get(role.VipLevel + 1).Exp <= role.VipExp)
        ++role.VipLevel;
}

} // namespace velmor::sandbox
