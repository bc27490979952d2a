#pragma once

#include <cstdint>

namespace velmor {
class CastleModel;
class ClientModel;
} // namespace velmor

namespace velmor::DataHelper {

// An upgrade's gold and seconds after the player's reductions.
int CostGoldUpgradeBuilding(int gold, const ClientModel& client);
int CostTimeUpgradeBuilding(int seconds, const CastleModel& castle, const ClientModel& client);
/// The percent of building time that the headquarters, VIP and the kingdom save together.
int HQEffectBuildTime(const CastleModel& castle, const ClientModel& client);

/// The cash for an upgrade at once, given its reduced costs. `hoacuong` counts the upgrade item.
int CashToUpgradeBuilding(int costFood, int costGold, int hoacuong, int buildTime);
/// One for every five minutes begun, and at least one. Every timer is skipped at this price.
int CashToSkipUpgradeBuilding(int seconds);
int CashToSkipDelayQuest(int seconds);
/// A timer with at most this long to run can be finished for nothing.
int64_t FreeSkipSeconds(const ClientModel& client);

/// Castles of these types are on the map, but cannot be held.
bool IsCastleDisabled(int castleType);

} // namespace velmor::DataHelper
