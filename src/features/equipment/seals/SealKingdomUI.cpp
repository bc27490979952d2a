/*
 * Runs three seal dialogs that show a price and ask for a confirmation but send no request
 * themselves: each stores the callback from its opening call and invokes it when its button
 * confirms. The two cash dialogs work out the price in a refresh, keep it, and hand back that same
 * number, so the amount reported is the amount shown. Their opening call has to come before a
 * refresh, because the refresh reads the seal stored there.
 */
#include "features/equipment/seals/SealKingdomUI.h"

#include "data/tables/seals/SealExtraRowInfo.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/equipment/EquipmentTile.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"

namespace velmor {

VELMOR_CONTROLLER(SealChangeKingdomUI);
VELMOR_CONTROLLER(SealUnlockExtraUI);
VELMOR_CONTROLLER(SealChangeExtraUI);

namespace {

const ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

} // namespace

void SealChangeKingdomUI::ShowSeal(Ref<Equipment> shown, Callback<int> onChange)
{
    seal = std::move(shown);
    onChangeKingdom = std::move(onChange);
    Refresh();
}

void SealChangeKingdomUI::Refresh()
{
    kingdomIcon.SetSprite(UIHelper::GetKingdomIcon(seal->SealKingdom()));
    needCash = Client().GetPrice(PriceId::ChangeSealKingdom);
    UIHelper::SetCost(needCash, Client().GameModel().Cash(), textCost);
}

void SealUnlockExtraUI::Show(int row, Callback<> confirm)
{
    onConfirm = std::move(confirm);
    UIHelper::SetCost(SealExtraRowInfo::Get(row).NeedGoldToOpen, Client().RealGold(), costGold);
}

SealChangeExtraUI::Row::Row(Controller* dialog, const std::string& id)
    : Object(dialog, id), Name(dialog, id + ".effectName"), Value(dialog, id + ".effectValue"),
      Lock(dialog, id + ".toggleLock"), LockMark(dialog, id + ".objLock")
{
}

SealChangeExtraUI::SealChangeExtraUI() : cellSeal(this, "cellSeal") {}

void SealChangeExtraUI::OnCreate()
{
    DialogController::OnCreate();
    for (int idx = 0; idx < std::ssize(subAttributes); ++idx)
        subAttributes[idx].Lock.OnChanged().Add(Owned([this, idx](bool) { OnToggleValueChanged(idx); }));
}

void SealChangeExtraUI::Show(Ref<Equipment> shown, Callback<int, bool, bool, bool> confirm)
{
    equipment = std::move(shown);
    onConfirm = std::move(confirm);
    Refresh();
}

// The lock toggles are left as they are, so a redraw after a roll keeps the player's locks and
// prices them again.
void SealChangeExtraUI::Refresh()
{
    const Equipment& seal = *equipment;
    cellSeal->ShowSealOverview(seal, false);
    ShowExtraAttribute(0, 0, seal.SealExtra1Id(), seal.SealExtra1Value());
    ShowExtraAttribute(1, 0, seal.SealExtra2Id(), seal.SealExtra2Value());
    ShowExtraAttribute(2, 0, seal.SealExtra3Id(), seal.SealExtra3Value());
    RefreshCash();
}

// A row without an effect (id 0 or less) is hidden and its labels are left untouched, since there
// is no effect to look up for it.
void SealChangeExtraUI::ShowExtraAttribute(int attIdx, int, int extraId, int extraValue) const
{
    const Row& row = subAttributes.at(attIdx);
    row.Object.SetActive(extraId > 0);
    if (extraId > 0)
        UIHelper::SetExtraEffectInfo(row.Name, row.Value, extraId, extraValue);
}

// Adds a price per lock to the base price of the last open row. A running sum of 0 marks the first
// lock, so only the number of locks counts: with prices of 10 and 25, two locks add 35 and three
// add 60. This relies on a first price above 0.
void SealChangeExtraUI::RefreshCash()
{
    const int base = SealExtraRowInfo::Get(equipment->GetLastOpenExtraId()).NeedCashToChange;
    int locks = 0;
    for (const Row& row : subAttributes)
        if (row.Lock.IsOn())
            locks += Client().GetPrice(locks == 0 ? PriceId::LockFirstSealExtra : PriceId::LockFurtherSealExtra);
    numCash = base + locks;
    UIHelper::SetCost(numCash, Client().GameModel().Cash(), costCash);
}

void SealChangeExtraUI::OnToggleValueChanged(int idx)
{
    subAttributes.at(idx).LockMark.SetActive(subAttributes.at(idx).Lock.IsOn());
    const Equipment& seal = *equipment;
    const auto on = [this](int i) { return subAttributes.at(i).Lock.IsOn(); };
    // Rows are taken to open in order, so the first empty id tells how many toggles count. With
    // only the first row open, its lock alone hides the button; with all three open, it takes
    // three locks.
    bool allLocked = false;
    if (seal.SealExtra2Id() < 1)
        allLocked = on(0);
    else if (seal.SealExtra3Id() < 1)
        allLocked = on(0) && on(1);
    else
        allLocked = on(0) && on(1) && on(2);
    // A roll with every row locked would change nothing.
    objBtnConfirm.SetActive(!allLocked);
    RefreshCash();
}

void SealChangeExtraUI::Confirm()
{
    onConfirm(numCash, subAttributes[0].Lock.IsOn(), subAttributes[1].Lock.IsOn(), subAttributes[2].Lock.IsOn());
}

} // namespace velmor
