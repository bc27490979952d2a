#include "ui_common/inventory/InventoryGemCell.h"

#include "framework/ui/StringHelper.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/GemIcon.h"

namespace velmor {

VELMOR_CONTROLLER(InventoryGemCell);

void InventoryGemCell::ShowGem(int gemId, std::int64_t count, bool optionCount) const
{
    gemIcon.SetActive(gemId > 0);
    objRetrieve.SetActive(gemId == Retrieve);
    if (gemId <= 0)
        return;
    gemIcon.SetSprite(UIHelper::GemIcon(gemId));
    gemCount.SetActive(!(optionCount && count < 2));
    // Shortened, as a tile has room for a few digits only.
    gemCount.SetText(StringHelper::FormatNumber(count));
    if (detail)
        UIHelper::SetGemName(gemId, gemName);
}

} // namespace velmor
