#pragma once

#include "base/Callback.h"

#include <string>

namespace velmor {

class InventoryDeleteMultiUI;
class LevelUpGemUI;

/// Enters the inventory state. The screen is compiled and made while the present one fades out.
void OpenInventory();

/// The gem's level-up, of which the player has `count`; `onConfirm` gets the dialog and the chosen number.
void OpenLevelUpGem(int gemId, int count, Callback<LevelUpGemUI&, int> onConfirm);
/// How many of `count` to throw away; `onConfirm` gets the dialog and the chosen number.
void OpenDeleteMulti(std::string title, std::string message, int count,
                     Callback<InventoryDeleteMultiUI&, int> onConfirm);

} // namespace velmor
