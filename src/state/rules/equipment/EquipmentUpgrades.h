#pragma once

#include <cstdint>

namespace velmor {
class ClientModel;
class Equipment;
} // namespace velmor

namespace velmor::DataHelper {

/// From this level on, a piece's cap rises only by limit breaks.
constexpr int LimitBreakLevel = 50;
constexpr int MaxEquipmentLevel = 60;

int EquipmentLevelMax(int level, int quality, int totalExp);
/// The limit-break experience at which a cap is reached. The table starts at 51: cap 50 needs none.
int LimitBreakExp(int level);
int EquipmentLevelMax(const Equipment& equipment);
int SealLevelMax(int quality);
int SealLevelMax(const Equipment& seal);

/// Before the research discount.
int GoldUpgradeLevelEquipment(int levelFrom, int levelTo);
// After it.
int CostGoldUpgradeEquipment(int gold, const ClientModel& client);
int64_t CostGoldUpgradeSeal(int exp, const ClientModel& client);

// The experience that a piece or a seal gives when it is used up as material.
int EquipLimitBreakMaterialExp(const Equipment& material);
int SealUpgradeLevelMaterialEquipExp(const Equipment& material);
int SealUpgradeLevelMaterialSealExp(const Equipment& material);

} // namespace velmor::DataHelper
