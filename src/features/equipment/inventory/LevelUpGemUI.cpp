/*
 * Lets the player choose how many gems of the next level to make. Show works out the most that the
 * held gems allow and presets the picker to it; a change in the picker runs Refresh, which redraws
 * both gem counts and the gold cost. Confirm checks the gold, then passes the dialog and the count
 * to the opener's callback.
 */
#include "features/equipment/inventory/LevelUpGemUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/items/GemInfo.h"
#include "features/equipment/inventory/OpenInventory.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/inventory/GemCellUI.h"
#include "ui_common/text/CostText.h"
#include "ui_common/widgets/AmountPicker.h"

namespace velmor {

VELMOR_CONTROLLER(LevelUpGemUI);

void OpenLevelUpGem(int gemId, int count, Callback<LevelUpGemUI&, int> onConfirm)
{
    OpenDialog<LevelUpGemUI>("UI/LevelUpGemUI",
                             GameUI::Instance().Owned([gemId, count, onConfirm](LevelUpGemUI& dialog) {
                                 dialog.Show(gemId, count, onConfirm);
                             }));
}

LevelUpGemUI::LevelUpGemUI() : cellFrom(this, "cellFrom"), cellTo(this, "cellTo"), count(this, "count") {}

void LevelUpGemUI::OnCreate()
{
    count->OnChanged.Add(Owned([this](std::int64_t) { Refresh(); }));
}

void LevelUpGemUI::Show(int gemId, int held, Callback<LevelUpGemUI&, int> confirm)
{
    onConfirm = std::move(confirm);
    // Set before the picker, as is `gemToInfo`, because a change of amount runs Refresh, which
    // reads both.
    fromCount = held;
    gemToInfo = GemInfo::Find(GemInfo::Get(gemId).UpgradeTo);
    const int need = gemToInfo ? gemToInfo->NeedMaterial : 0;
    // Design data is expected never to ask for nothing; if it does, nothing can be made.
    const int most = need > 0 ? held / need : 0;
    // With 17 gems held and 5 needed for each, the division drops the remainder and the range ends
    // at 3. Without a next gem it is 0 to 0.
    count->SetRange({0, most});
    count->SetSuffix(Format("/{0}", StringHelper::FormatNumberDecimal(most)));
    count->SetAmount(most);
    cellFrom->ShowGem(gemId, held);
    if (gemToInfo)
        cellTo->ShowGem(gemToInfo->id, 0);
    Refresh();
}

std::int64_t LevelUpGemUI::GoldCost() const
{
    // A large count times the price overflows an int.
    return count->Amount() * static_cast<std::int64_t>(gemToInfo ? gemToInfo->NeedGold : 0);
}

void LevelUpGemUI::Refresh() const
{
    const std::int64_t made = count->Amount();
    const int need = gemToInfo ? gemToInfo->NeedMaterial : 0;
    cellTo->SetQuanlity(static_cast<int>(made));
    // What would be left over: 17 held and 3 made from 5 each shows 2.
    cellFrom->SetQuanlity(static_cast<int>(fromCount - made * need));
    UIHelper::SetCost(GoldCost(), GameFlow::Instance().Client().RealGold(), costGold);
}

void LevelUpGemUI::Confirm()
{
    if (!UIHelper::CheckRequireGold(GoldCost(), GameFlow::Instance().Client().RealGold()))
        return;
    onConfirm(*this, static_cast<int>(count->Amount()));
}

} // namespace velmor
