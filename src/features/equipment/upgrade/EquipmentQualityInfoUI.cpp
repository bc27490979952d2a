/*
 * Lists what a set gives at each quality, with the quality's icon beside it, for the set id given
 * at opening.
 */
#include "features/equipment/upgrade/EquipmentQualityInfoUI.h"

#include "data/tables/equipment/ClothesKindInfo.h"
#include "features/equipment/upgrade/OpenEquipmentUpgrade.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentSetText.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(EquipmentQualityInfoUI);

void OpenEquipmentQualityInfo(int setId)
{
    OpenDialog<EquipmentQualityInfoUI>(
        "UI/EquipmentQualityInfoUI",
        GameUI::Instance().Owned([setId](EquipmentQualityInfoUI& dialog) { dialog.ShowInfo(setId); }));
}

void EquipmentQualityInfoUI::ShowInfo(int setId) const
{
    setName.SetText(ClothesKindInfo::Get(setId).Name);
    // Qualities start at 1 and list rows at 0, so quality 3 fills row 2. Stopping at the shorter
    // list keeps both indexes in range if the layout's counts differ.
    for (int quality = 1; quality <= setEffects.Count() && quality <= qualityIcons.Count(); ++quality) {
        setEffects[quality - 1].SetText(UIHelper::SetEquipmentEffectInfo(setId, quality, 0));
        qualityIcons[quality - 1].SetSprite(UIHelper::GetEquipmentQuality(quality));
    }
}

} // namespace velmor
