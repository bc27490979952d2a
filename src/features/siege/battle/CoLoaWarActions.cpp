/*
 * Carries the player's actions on the siege map from tap to server and back. A tapped ready cell
 * fetches the warriors and opens the sortie dialog, whose confirmation sends the sortie. Item taps
 * go through UseItem, which sends instant items at once but turns targeted ones into a selection
 * with marks on the figures, so that a later cast on a figure sends the request. The selected
 * item, its frame and the marks must change together. During the countdown before the siege,
 * sorties and item use are held back.
 */
#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "data/tables/items/ItemInfo.h"
#include "data/text/TextData.h"
#include "features/siege/battle/CoLoaWarBattleUI.h"
#include "features/siege/battle/CoLoaWarPlayerReadyUI.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/siege/CoLoaSessionModel.h"
#include "state/models/war/TDCModel.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/rules/siege/CoLoaRules.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/text/TimeText.h"
#include "ui_common/widgets/RunningReadyItemTimer.h"
#include "ui_common/widgets/RunningTimerGroup.h"

// What the player does on the siege map: sorties, rebirth and the war items.

namespace velmor {

namespace {

using TextData::getClientText;

constexpr int ItemArrow = 84;
constexpr int ItemProtect = 85;
constexpr int ItemDrum = 86;
constexpr int ItemGinseng = 87;

bool IsInstantItem(int itemId)
{
    return itemId == ItemDrum || itemId == ItemGinseng;
}

// Builds an item's ready window from its table row: the first parameter is the cooldown, the
// second the window's length. A missing row or a short list gives 0 for the absent values, so no
// lookup runs past the list.
DataHelper::CoLoaReadyWindow ReadyWindowOf(int itemId, std::int64_t anchor)
{
    const ItemInfo* info = ItemInfo::Find(itemId);
    const auto param = [info](size_t index) { return info && info->Params.size() > index ? info->Params[index] : 0; };
    return {.anchor = anchor, .cooldown = param(0), .window = param(1)};
}

void ShowNotReady(std::int64_t until)
{
    GameUI::Instance().ShowMessageTimer(getClientText(Text::WarItem), getClientText(Text::WarItemCooling), until);
}

} // namespace

void CoLoaWarBattleUI::Go(int id)
{
    if (isCountDownStart)
        return;
    const Ref<ColoaCellModel> cell = _battleData->Cells().Get(id);
    if (cell && IsHostileSide(static_cast<int>(cell->Owner())))
        return;
    GameFlow::Instance().NET_COLOA_FetchDuPhong(id, Owned([this, id](const CLListDuPhongResponse& reply) {
                                                    if (reply.Success())
                                                        OpenSortie(id, reply);
                                                }));
}

void CoLoaWarBattleUI::OpenSortie(int cellId, const CLListDuPhongResponse& reply)
{
    // The warriors are copied out of the reply, which is a reference and may be gone when the
    // dialog fills.
    const auto fill = [this, cellId, warriors = reply.ListWarriors](CoLoaWarPlayerReadyUI& dialog) {
        const TDCModel& player = PlayerData();
        // The last second still counts as waiting: with LockTo 500 and the clock at 500 a price is
        // worked out, at 501 both prices are 0.
        const bool waiting = player.LockTo() >= ServerNow();
        const std::int64_t sinceStart = static_cast<int>(player.DiedAt()) - static_cast<int>(StartTime(0));
        const int cash = waiting ? DataHelper::CoLoa_CostRebornCash(sinceStart) : 0;
        const std::int64_t gold = waiting ? DataHelper::CoLoa_CostRebornGold(sinceStart) : 0;
        const auto confirm = [this, cellId, cash, &dialog](bool useCash) {
            // Asked again at the moment of confirming, since the wait may have run out while the
            // dialog stood open.
            const bool isSkip = PlayerData().LockTo() >= ServerNow();
            GameFlow::Instance().NET_COLOA_XuatChien(cellId, isSkip, useCash ? cash : 0,
                                                     dialog.Owned([this, &dialog](bool ok) {
                                                         if (!ok)
                                                             return;
                                                         dialog.Close();
                                                         // The callback belongs to the dialog, so the map may
                                                         // have gone in the meantime and is checked before it
                                                         // is touched.
                                                         if (IsAlive())
                                                             UpdatePlayerPos();
                                                     }),
                                                     true);
        };
        dialog.Show(player.LockTo(), gold, cash, warriors, player.Position() == POS_REVIVE, dialog.Owned(confirm));
    };
    OpenDialog<CoLoaWarPlayerReadyUI>("UI/CoLoaWarPlayerReadyUI", Owned(fill));
}

void CoLoaWarBattleUI::RefreshWaitingReborn()
{
    const std::int64_t seconds = SaturatingSub(PlayerData().LockTo(), ServerNow());
    // Zero seconds left still waits, in step with OpenSortie's test on LockTo.
    isWaitingReborn = seconds >= 0;
    const Label& shown = playerIsDef ? rebornTimerDef : rebornTimerAtk;
    (playerIsDef ? rebornGroupAtk : rebornGroupDef).SetActive(false);
    (playerIsDef ? rebornGroupDef : rebornGroupAtk).SetActive(isWaitingReborn);
    if (isWaitingReborn)
        shown.SetText(UIHelper::RunningTimer3(UIHelper::HeldForClock(seconds)));
}

void CoLoaWarBattleUI::RefreshUsableItems()
{
    const TDCModel& player = PlayerData();
    inventoryVersion.Changed(player.Items().Version());
    delayItemVersion.Changed(player.DelayItems().Version());
    const auto showInstant = [&player](const InventoryItemCell& cell, const Button& button, int itemId) {
        const int count = player.Items().Get(itemId);
        cell.ShowItem(itemId, std::max(count, 0), false);
        button.SetInteractable(count > 0);
    };
    showInstant(*itemNhanSam, btnNhanSam, ItemGinseng);
    showInstant(*itemCoVu, btnCoVu, ItemDrum);
    // The counts above are drawn during the countdown, the timers are not; RefreshCountDownStart
    // calls this again when the siege begins.
    if (isCountDownStart)
        return;
    for (RunningTimerGroup& timer : itemTimers)
        timer.ShowTimer(player.DelayItems().Get(timer.TimerId));
    for (RunningReadyItemTimer& timer : itemReadyTimers) {
        const DataHelper::CoLoaReadyWindow window =
            ReadyWindowOf(timer.TimerId, player.DelayItems().Get(timer.TimerId));
        timer.ShowTimer(window.anchor, window.cooldown, window.window);
    }
}

void CoLoaWarBattleUI::RefreshReadyTimers()
{
    for (RunningReadyItemTimer& timer : itemReadyTimers) {
        timer.RefreshTimer();
        // A running timer on the selected item drops the selection: SelectItem called with the id
        // already selected switches it off. The marks go first, as SelectItem does not touch them.
        if (timer.RunningTimer() && isItemSelected && timer.TimerId == selectedItemId) {
            HideHighLightPlayers();
            SelectItem(selectedItemId);
        }
    }
}

bool CoLoaWarBattleUI::CheckCanUseItem(int itemId) const
{
    const std::int64_t until = PlayerData().DelayItems().Get(itemId);
    // The item is free from the second after its delay ends: until 500 at clock 500 gives 0 and is
    // refused, at 501 it gives -1 and passes.
    if (static_cast<int>(until - ServerNow()) < 0)
        return true;
    ShowNotReady(until);
    return false;
}

bool CoLoaWarBattleUI::CheckCanUseReadyItem(int itemId) const
{
    const auto next = ReadyWindowOf(itemId, PlayerData().DelayItems().Get(itemId)).NextStart(ServerNow());
    if (!next)
        return true;
    // An item without a period is never ready, and no countdown would reach its window.
    if (*next != std::numeric_limits<std::int64_t>::max())
        ShowNotReady(*next);
    return false;
}

void CoLoaWarBattleUI::UseItem(int itemId)
{
    // An empty stock is handled before the countdown, so it answers during it too: with a message
    // when nothing is selected, otherwise by dropping the selection.
    if (PlayerData().Items().Get(itemId) <= 0) {
        if (!isItemSelected)
            GameUI::Instance().ShowMessage(getClientText(Text::WarItem), getClientText(Text::WarItemNone));
        else
            CancelUseItem();
        return;
    }
    if (isCountDownStart)
        return;
    if (!IsInstantItem(itemId)) {
        // Readiness is asked only while nothing is selected, so a second tap on the chosen item
        // can still put it back.
        if (!isItemSelected && !CheckCanUseReadyItem(itemId))
            return;
        // Switching from one targeted item to the other takes the first one's marks away.
        HideHighLightPlayers();
        SelectItem(itemId);
        if (isItemSelected && itemId == ItemProtect)
            HighLightAllies();
        else if (isItemSelected && itemId == ItemArrow)
            HighLightEnemies();
        return;
    }
    // With a targeted item selected, tapping an instant one sends nothing and just ends the
    // selection below.
    if (!isItemSelected) {
        if (!CheckCanUseItem(itemId))
            return;
        GameFlow::Instance().NET_COLOA_UseItem(itemId, {}, Owned([this](bool ok) {
                                                   if (!ok)
                                                       return;
                                                   RefreshUsableItems();
                                                   RefreshPlayerInfo();
                                               }));
    }
    CancelUseItem();
}

// A three-way switch. With nothing selected the item is taken; with 84 selected, 84 again clears
// the selection and 85 moves it there. Clearing sets selectedItemId to 0, which makes
// CastItemOnPlayer ignore taps.
void CoLoaWarBattleUI::SelectItem(int itemId)
{
    if (!isItemSelected) {
        isItemSelected = true;
        selectedItemId = itemId;
    } else if (selectedItemId == itemId) {
        isItemSelected = false;
        selectedItemId = 0;
    } else {
        selectedItemId = itemId;
    }
    objSelectedItem.SetActive(isItemSelected);
    if (!isItemSelected)
        return;
    objSelectedItem.SetParent(selectedItemId == ItemProtect ? objItemBaoHo : objItemXaTien);
    objSelectedItem.FillParent();
}

void CoLoaWarBattleUI::CancelUseItem()
{
    selectedItemId = 0;
    isItemSelected = false;
    objSelectedItem.SetActive(false);
    HideHighLightPlayers();
}

void CoLoaWarBattleUI::HighLightAllies()
{
    for (int id = 0; id < CELL_NUM; ++id)
        HightLightPlayerAtCell(id, false);
}

void CoLoaWarBattleUI::HighLightEnemies()
{
    for (int id = 0; id < CELL_NUM; ++id)
        HightLightPlayerAtCell(id, true);
}

void CoLoaWarBattleUI::HightLightPlayerAtCell(int cellId, bool enemy)
{
    const ColoaCellModel* cell = CellData(cellId);
    CoLoaBattlePlayer* figure = Cell(cellId).Player();
    if (!cell || Cell(cellId).IsReadyCell || cell->NumOfWarriors() <= 0 || !figure || figure->PlayerId <= 0)
        return;
    const int owner = static_cast<int>(cell->Owner());
    const bool known = owner == static_cast<int>(CoLoaSide::Defender) || owner == static_cast<int>(CoLoaSide::Attacker);
    // Red needs a hostile owner. Green is refused only to a hostile owner that is one of the two
    // sides, so a cell owned by neither still gets a mark.
    if (enemy ? !IsHostileSide(owner) : known && IsHostileSide(owner))
        return;
    // A figure holds one mark at a time; the old one goes back to the pool first, or it would stay
    // on the figure with no entry left to remove it.
    if (const auto old = activeSelectedPlayers.find(figure); old != activeSelectedPlayers.end())
        selectedEffect.Store(old->second);
    Animator mark = selectedEffect.Get(figure->Attachments());
    mark.SendToBack();
    mark.SetPosition({0, 0});
    mark.Play(enemy ? "red" : "green");
    activeSelectedPlayers[figure] = mark;
}

void CoLoaWarBattleUI::HideHighLightPlayers()
{
    for (const auto& [figure, mark] : activeSelectedPlayers)
        selectedEffect.Store(mark);
    activeSelectedPlayers.clear();
}

void CoLoaWarBattleUI::CastItemOnPlayer(CoLoaBattlePlayer& player)
{
    if (selectedItemId < 1)
        return;
    // Kept aside because the selection may change before the server answers; the figure is held
    // weakly for a like reason, as it may be gone by then.
    const int itemId = selectedItemId;
    GameFlow::Instance().NET_COLOA_UseItem(itemId, {player.PlayerId},
                                           Owned([this, itemId, figure = Weak<CoLoaBattlePlayer>(player)](bool ok) {
                                               if (!ok)
                                                   return;
                                               RefreshUsableItems();
                                               if (itemId == ItemArrow && figure && figure->IsActive())
                                                   StartRoutine(ShowArrowEffect(figure));
                                           }));
}

int CoLoaWarBattleUI::ArrowsAt(int cellId) const
{
    CoLoaBattlePlayer* figure = Cell(cellId).Player();
    const auto arrows = activeArrowEffects.find(figure);
    return arrows == activeArrowEffects.end() ? 0 : static_cast<int>(arrows->second.size());
}

Routine CoLoaWarBattleUI::ShowArrowEffect(Weak<CoLoaBattlePlayer> player)
{
    if (!player)
        co_return;
    // After the wait this pointer serves only as the map's key and is not followed, since the
    // figure may be gone by then.
    CoLoaBattlePlayer* figure = player.Get();
    Animator arrow = arrowEffect.Get(figure->Attachments());
    arrow.SetPosition({0, 0});
    arrow.SetScale({figure->IsAttacker ? 1.f : -1.f, 1.f});
    activeArrowEffects[figure].push_back(arrow);
    arrow.Play("arrow");
    while (arrow && arrow.IsPlaying())
        co_await NextFrame();
    // A figure stored meanwhile has given its arrows back already.
    if (const auto arrows = activeArrowEffects.find(figure); arrows != activeArrowEffects.end()) {
        // Storing the arrow depends on erasing it here, so it is not given back to the pool twice.
        if (std::erase(arrows->second, Node(arrow)) > 0)
            arrowEffect.Store(arrow);
        if (arrows->second.empty())
            activeArrowEffects.erase(arrows);
    }
}

} // namespace velmor
