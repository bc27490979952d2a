/*
 * Shows a gem with its count, or no gem at all: a free place, or the retrieve entry for -1.
 */
#include "ui_common/inventory/InventoryGemCell.h"

#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/GemIcon.h"
#include "ui_common/inventory/TileCount.h"

namespace velmor {

VELMOR_CONTROLLER(InventoryGemCell);

void InventoryGemCell::ShowGem(int gemId, std::int64_t count, bool optionCount) const
{
    gemIcon.SetActive(gemId > 0);
    objRetrieve.SetActive(gemId == Retrieve);
    if (gemId <= 0)
        return;
    gemIcon.SetSprite(UIHelper::GemIcon(gemId));
    // With `optionCount`, a count of 1 hides the label and 2 shows it.
    gemCount.SetActive(!(optionCount && count < 2));
    gemCount.SetText(UIHelper::TileCount(count));
    if (detail)
        UIHelper::SetGemName(gemId, gemName);
}

} // namespace velmor
