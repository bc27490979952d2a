/*
 * Offers a piece one more level or all levels up to its cap, each with its price in gold.
 * `ShowUpgrade` stores the piece and the callback, and `Refresh` works out both target levels, the
 * prices and the preview at the cap. A button checks the gold and then hands its level to the
 * callback. The opener calls `Refresh` after a successful upgrade, since the target levels are
 * kept between redraws and would otherwise be out of date.
 */
#include "features/equipment/upgrade/EquipmentUpgradeUI.h"

#include "app/GameFlow.h"
#include "data/tables/equipment/ClothesLevelInfo.h"
#include "features/equipment/upgrade/OpenEquipmentUpgrade.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/equipment/EquipmentUpgrades.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/equipment/EquipmentPreview.h"
#include "ui_common/text/CostText.h"

namespace velmor {

VELMOR_CONTROLLER(EquipmentUpgradeUI);

void OpenEquipmentUpgrade(Ref<Equipment> equipment, Callback<EquipmentUpgradeUI&, int> onUpgrade)
{
    // Its rows would be looked up in tables that lack them: there is nothing to offer.
    if (!equipment->IsReadable())
        return;
    OpenDialog<EquipmentUpgradeUI>(
        "UI/EquipmentUpgradeUI", GameUI::Instance().Owned([equipment, onUpgrade](EquipmentUpgradeUI& dialog) {
            dialog.ShowUpgrade(equipment, dialog.Owned([&dialog, onUpgrade](int level) { onUpgrade(dialog, level); }));
        }));
}

EquipmentUpgradeUI::EquipmentUpgradeUI() : cellFrom(this, "cellFrom"), cellMax(this, "cellMax") {}

void EquipmentUpgradeUI::ShowUpgrade(Ref<Equipment> equipment, Callback<int> upgrade)
{
    equip = std::move(equipment);
    onUpgrade = std::move(upgrade);
    Refresh();
}

void EquipmentUpgradeUI::Refresh()
{
    const int cap = DataHelper::EquipmentLevelMax(*equip);
    if (equip->Level() >= cap) {
        Close();
        return;
    }
    cellFrom->ShowEquipment(*equip, 0, false);
    // `CostOne` and `CostMax` read these two fields, so they are set before the prices are drawn.
    // A piece at level 12 with a cap of 20 gets 13 and 20, the levels that the two buttons hand
    // back.
    nextLevel = equip->Level() + 1;
    maxLevel = cap;
    const int64_t gold = GameFlow::Instance().Client().RealGold();
    UIHelper::SetCost(CostOne(), gold, cost1);
    UIHelper::SetCost(CostMax(), gold, costMax);

    EquipmentPreview atCap = EquipmentPreview::Of(*equip);
    atCap.Level = cap;
    // The cell at the cap leaves out the piece's gems, hero binding and seal bonus.
    atCap.Sockets.fill(EquipmentPreview::LockedSocket);
    atCap.TotalExp = 0;
    atCap.PerHeroId = 0;
    atCap.SealBonusPercent = 0;
    cellMax->ShowEquipment(atCap, 0, false);
}

int EquipmentUpgradeUI::CostOne() const
{
    return DataHelper::CostGoldUpgradeEquipment(ClothesLevelInfo::Get(nextLevel).NeedGold,
                                                GameFlow::Instance().Client());
}

int EquipmentUpgradeUI::CostMax() const
{
    // The discount is taken once, from the sum.
    return DataHelper::CostGoldUpgradeEquipment(DataHelper::GoldUpgradeLevelEquipment(equip->Level(), maxLevel),
                                                GameFlow::Instance().Client());
}

// Price and gold are both worked out anew at the press, not taken from the labels. When the check
// fails, no level is handed back.
void EquipmentUpgradeUI::Confirm(int cost, int level)
{
    if (UIHelper::CheckRequireGold(cost, GameFlow::Instance().Client().RealGold()))
        onUpgrade(level);
}

} // namespace velmor
