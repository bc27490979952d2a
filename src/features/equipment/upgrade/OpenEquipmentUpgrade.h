#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class Equipment;
class EquipmentMakeHoleUI;
class EquipmentStepUI;
class EquipmentUpgradeUI;

// The piece's dialogs send nothing themselves: the opener sends from the confirmation and closes them.

/// Nothing opens for a piece that the tables lack; `onUpgrade` gets the chosen level.
void OpenEquipmentUpgrade(Ref<Equipment> equipment, Callback<EquipmentUpgradeUI&, int> onUpgrade);
void OpenEquipmentEnhanceQuality(Ref<Equipment> equipment, Callback<EquipmentStepUI&> onConfirm);
void OpenEquipmentUpgradeStar(Ref<Equipment> equipment, Callback<EquipmentStepUI&> onConfirm);
/// Opening gem slot `slotId`, with the `count` drills that the player has.
void OpenEquipmentMakeHole(int slotId, int count, Callback<EquipmentMakeHoleUI&> onConfirm);
/// The qualities of the set's pieces.
void OpenEquipmentQualityInfo(int setId);

} // namespace velmor
