/*
 * Writes a resource's icon, amount and, where the layout has a label for it, its name.
 */
#include "ui_common/rewards/GiftResourceCell.h"

#include "data/tables/world/ResourceTypeInfo.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"

namespace velmor {

VELMOR_CONTROLLER(GiftResourceCell);

void GiftResourceCell::Show(int type, std::int64_t count, bool bounty) const
{
    resourceIcon.SetSprite(UIHelper::GetResourceIcon(type));
    // Only a gain above zero gets the plus sign: 500 does, 0 and -500 do not.
    amount.SetText((bounty && count > 0 ? "+" : "") + StringHelper::FormatNumber(count));
    if (resourceName)
        resourceName->SetText(ResourceTypeInfo::Get(type).Name + ":");
}

void GiftResourceCell::ShowCost(int type, std::int64_t count, std::int64_t available) const
{
    Show(type, count, false);
    // Must follow `Show`, which writes the same label and would overwrite the price.
    UIHelper::SetCost2(count, available, amount);
}

} // namespace velmor
