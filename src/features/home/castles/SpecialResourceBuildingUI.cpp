/*
 * Fills the dialog from the table entry of one special resource: title, description and bonus text
 * come from the entry, while both pictures are looked up by the resource type itself.
 */
#include "features/home/castles/SpecialResourceBuildingUI.h"

#include "data/tables/world/CastleSpecialResourceInfo.h"
#include "ui_common/dialogs/DialogAnim.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(SpecialResourceBuildingUI);

void SpecialResourceBuildingUI::Show(int resourceType)
{
    const CastleSpecialResourceInfo& info = CastleSpecialResourceInfo::Get(resourceType);
    SetTitle(info.Name);
    building.SetSprite(UIHelper::GetCastleBonusResourceBackground(resourceType));
    description.SetText(info.Description);
    bonusIcon.SetSprite(VelmorAssets::GetCastleBonusIcon(resourceType));
    bonus.SetText(info.Bonus);
}

} // namespace velmor
