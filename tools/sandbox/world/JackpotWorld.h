#pragma once

#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/Role.h"

namespace velmor::sandbox {

constexpr int JackpotSlots = 14;
constexpr int MiniJackpotSlots = 12;
/// What the server names the prize slot of either wheel.
constexpr int PrizeIndex = 1000;
/// The big wheel's prize when new, and again once won.
constexpr int StartingJackpotPrize = 12'800;

/// A free spin of the big wheel, and the promotion's wheel with tickets to spend and more than a day left.
void SetUpJackpots(Role& role);

/// The wheels' keys of the activity.
constexpr int JackpotKey = 25, MiniJackpotKey = 48, MiniJackpotRewardsKey = 49;
void AddJackpots(FBEncode& activity, const Role& role);
/// The big wheel's element with these slots, and the promotion wheel's without its rewards, written as they stand.
FBEncode JackpotElement(const JackpotWheel& wheel, const std::vector<FBEncode>& slots);
FBEncode MiniJackpotElement(const MiniJackpotWheel& mini);

/// A new set of slots for the big wheel.
void DrawJackpotSlots(Role& role);

/// The slot where a spin stops; it moves the seed on.
int SpinSlot(uint32_t& seed, int slots);

/// What a slot gives. The last slot of a wheel is its prize.
std::vector<int> JackpotReward(const Role& role, int slot);
/// Empty for a slot without a reward. Rows past the prize's slot make the promotion's wheel larger.
std::vector<int> MiniJackpotReward(const Role& role, int slot);
int MiniJackpotSlotCount(const Role& role);

/// The pack of a reply, heroes included.
FBEncode WheelPackOf(const Rewards& rewards, FBEncode fields = {});
/// Grants rewards; a hero joins, unless already in service.
void GrantWheelRewards(Role& role, const Rewards& rewards);

} // namespace velmor::sandbox
