/*
 * Fills the widgets for one gem from its id, with the count in a method of its own so that it can
 * change without redrawing the rest.
 */
#include "ui_common/inventory/GemCellUI.h"

#include "framework/ui/StringHelper.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/GemIcon.h"

namespace velmor {

VELMOR_CONTROLLER(GemCellUI);

void GemCellUI::ShowGem(int gemId, int count) const
{
    gemIcon.SetSprite(UIHelper::GemIcon(gemId));
    UIHelper::SetGemName(gemId, gemName);
    UIHelper::SetGemEffectInfo(gemId, gemEffect, effectValue);
    SetQuanlity(count);
}

void GemCellUI::SetQuanlity(int count) const
{
    quanlity.SetText(StringHelper::FormatNumberDecimal(count));
}

} // namespace velmor
