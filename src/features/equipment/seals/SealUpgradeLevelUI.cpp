/*
 * Drives two dialogs that raise a seal, one by feeding it pieces for experience and one by a step
 * in quality. In the first, a refresh rebuilds the candidates, a parallel list of ticks and the
 * table, and each accepted click recomputes the preview from those ticks. Both close themselves
 * from their refresh once nothing is left to raise, so a caller can refresh them after a success
 * without checking first. Confirming only calls the callback given at opening.
 */
#include "features/equipment/seals/SealUpgradeLevelUI.h"

#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "data/text/TextData.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/EquipmentUpgrades.h"
#include "ui_common/GameUI.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/equipment/EquipmentPreview.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/text/CostText.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(SealUpgradeLevelUI);
VELMOR_CONTROLLER(SealUpgradeQualityUI);

namespace {

constexpr int MaxQuality = 5;
constexpr int MaxSealLevel = 60;

const ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

int LevelExp(int level)
{
    return SealExpTreeInfo::Get(level).Exp;
}

/// How far `exp` lies between the start of `level` and of the next.
float Progress(int exp, int level)
{
    // Needs a table row for `level + 1`, so it must not be called for the last level. With starts
    // of 100 and 300, an experience of 150 gives 50 / 200 = 0.25.
    return static_cast<float>(exp - LevelExp(level)) / static_cast<float>(LevelExp(level + 1) - LevelExp(level));
}

bool HasGem(const Equipment& piece)
{
    return piece.Geme1() > 0 || piece.Geme2() > 0 || piece.Geme3() > 0;
}

} // namespace

SealUpgradeLevelUI::SealUpgradeLevelUI() : equipmentCell(this, "equipmentCell") {}

void SealUpgradeLevelUI::OnCreate()
{
    DialogController::OnCreate();
    m_tableView.SetSource(*this, {.rowCount =
                                      [this] {
                                          const int count = static_cast<int>(listFilter.size());
                                          // Rounds up to whole rows, so the last one is padded
                                          // with empty cells: 5 pieces give (5 + 3) / 4 * 4 = 8
                                          // cells, and none give 0.
                                          return (count + EQUIP_PER_ROW - 1) / EQUIP_PER_ROW * EQUIP_PER_ROW;
                                      },
                                  .fillRow = [this](int index) { FillCell(index); }});
}

void SealUpgradeLevelUI::Show(Ref<Equipment> equip, int ownerId, Callback<std::vector<int>, bool> onUpgrade)
{
    equipment = std::move(equip);
    heroId = ownerId;
    const HeroInfo* owner = ownerId > 0 ? HeroInfo::Find(ownerId) : nullptr;
    heroKingdomId = owner ? owner->Kingdom : 0;
    onUpgradeLevel = std::move(onUpgrade);
    Refresh();
}

void SealUpgradeLevelUI::Refresh()
{
    const Equipment& seal = *equipment;
    // This also ends the dialog after an upgrade that reached the cap. Past this point the level
    // is below the cap, so the bar can measure towards the next one.
    if (seal.Level() >= DataHelper::SealLevelMax(seal)) {
        Close();
        return;
    }
    barExp.SetValueSilently(Progress(seal.TotalExp(), seal.Level()));
    listFilter.clear();
    for (const auto& [id, piece] : Client().Inventory().Equipments())
        if (piece->IsReadable() && !HasGem(*piece) && piece->Id() != seal.Id())
            listFilter.push_back(piece);
    // Quality decides, then level, then star, so quality 5 at level 1 comes before quality 4 at
    // level 30. Full ties keep the bag's order.
    std::ranges::stable_sort(listFilter, [](const Ref<Equipment>& a, const Ref<Equipment>& b) {
        if (a->Quality() != b->Quality())
            return a->Quality() > b->Quality();
        if (a->Level() != b->Level())
            return a->Level() > b->Level();
        return a->Star() > b->Star();
    });
    // Ticks are matched to pieces by index, so they are sized once the list is final and before
    // the reload, which has FillCell read them.
    listSelected.assign(listFilter.size(), false);
    emptyNote.SetActive(listFilter.empty());
    m_tableView.ReloadData();
    RefreshProgress();
}

void SealUpgradeLevelUI::FillCell(int index)
{
    const bool filled = index < std::ssize(listFilter);
    const InventoryCell& cell = m_tableView.Dequeue<InventoryCell>();
    cell.Show(filled ? listFilter[index] : nullptr, filled && listSelected[index]);
    cell.OnClick().Set(Owned([this, index] { ShowSelectedEquip(index); }));
}

void SealUpgradeLevelUI::ShowSelectedEquip(int index)
{
    if (index >= std::ssize(listFilter))
        return;
    // The server may have spoilt the record since the picker opened: it can no longer be chosen.
    if (!listSelected[index] && !listFilter[index]->IsReadable())
        return;
    // The tick is flipped before the cap test so that unticking still goes through at the cap. The
    // flag comes from the previous total: the piece that reaches the cap is accepted, and the next
    // one is refused.
    listSelected[index] = !listSelected[index];
    if (listSelected[index] && isMaxLevelExceeded) {
        listSelected[index] = false;
        GameUI::Instance().ShowMessage(TextData::getClientText(Text::UpgradeTitle),
                                       TextData::getClientText(Text::MaterialsReachCap));
        return;
    }
    // If the table has no node for this index there is nothing to redraw, as FillCell takes the
    // tick from the list.
    if (const Node node = m_tableView.CellAt(index))
        if (const Weak<InventoryCell> cell = node.Find<InventoryCell>())
            cell->RefreshSelected(listSelected[index]);
    RefreshProgress();
}

bool SealUpgradeLevelUI::IsChosen(size_t index) const
{
    // A chosen record that the server has since spoilt is neither counted nor sent.
    return listSelected[index] && listFilter[index]->IsReadable();
}

void SealUpgradeLevelUI::RefreshProgress()
{
    const Equipment& seal = *equipment;
    int sum = 0;
    for (size_t i = 0; i < listFilter.size(); ++i)
        if (IsChosen(i))
            sum += listFilter[i]->IsSeal() ? DataHelper::SealUpgradeLevelMaterialSealExp(*listFilter[i])
                                           : DataHelper::SealUpgradeLevelMaterialEquipExp(*listFilter[i]);
    const int cap = DataHelper::SealLevelMax(seal);
    barExpBonus.SetActive(sum > 0);
    int reachedLevel = seal.Level();
    int reachedExp = seal.TotalExp();
    barExp.SetActive(true);
    upgradedLevel.SetText(Format("{0}", seal.Level()));
    if (sum > 0) {
        // Experience past the start of the cap level is dropped, and the gold below follows the
        // clamped amount. With 900 now, 400 fed and the cap level starting at 1000, the seal
        // reaches 1000 and pays for 100.
        reachedExp = std::min(seal.TotalExp() + sum, LevelExp(cap));
        // With levels 1 to 3 starting at 0, 100 and 300, an experience of 350 climbs from 1 to 3.
        // The cap is tested first, so no row beyond it is read.
        while (reachedLevel < cap && reachedExp >= LevelExp(reachedLevel + 1))
            ++reachedLevel;
        // The last level has no next start to measure against, so its bar is simply full.
        barExpBonus.SetValueSilently(reachedLevel == MaxSealLevel ? 1.0f : Progress(reachedExp, reachedLevel));
        if (reachedLevel > seal.Level()) {
            upgradedLevel.SetText(UIHelper::Colored(ToString(reachedLevel), TextColor::Gain));
            // This bar measures the old level, while the bonus bar now measures the reached one.
            barExp.SetActive(false);
        }
    }
    isMaxLevelExceeded = reachedLevel == cap;
    SealPreview preview = SealPreview::Of(seal);
    preview.Level = reachedLevel;
    equipmentCell->ShowSeal(preview, false, heroKingdomId == seal.SealKingdom(), false);
    const int gained = reachedExp - seal.TotalExp();
    UIHelper::SetCost(gained >= 1 ? DataHelper::CostGoldUpgradeSeal(gained, Client()) : 0, Client().RealGold(),
                      costGold);
}

// Calls back even when nothing is chosen, so the receiver must handle an empty list.
void SealUpgradeLevelUI::Confirm()
{
    std::vector<int> ids;
    bool topQuality = false;
    for (size_t i = 0; i < listFilter.size(); ++i) {
        if (!IsChosen(i))
            continue;
        ids.push_back(listFilter[i]->Id());
        topQuality = topQuality || listFilter[i]->Quality() == MaxQuality;
    }
    onUpgradeLevel(ids, topQuality);
}

SealUpgradeQualityUI::SealUpgradeQualityUI() : cellFrom(this, "cellFrom"), cellTo(this, "cellTo") {}

void SealUpgradeQualityUI::Show(Ref<Equipment> equipment, Callback<> confirm)
{
    equip = std::move(equipment);
    onConfirm = std::move(confirm);
    Refresh();
}

void SealUpgradeQualityUI::Refresh()
{
    const int quality = equip->Quality();
    if (quality >= MaxQuality) {
        Close();
        return;
    }
    const SealQualityInfo& next = SealQualityInfo::Get(quality + 1);
    qualityFrom.SetSprite(UIHelper::GetEquipmentQuality(quality));
    maxLevelFrom.SetText(Format("{0}", SealQualityInfo::Get(quality).MaxLevel));
    cellFrom->ShowSeal(*equip, 0, false, false);
    qualityTo.SetSprite(UIHelper::GetEquipmentQuality(quality + 1));
    maxLevelTo.SetText(Format("{0}", next.MaxLevel));
    // Only the quality is changed in the preview; the level stays that of the seal as it is now.
    SealPreview better = SealPreview::Of(*equip);
    better.Quality = quality + 1;
    cellTo->ShowSeal(better, false, false, false);
    anthachItem.SetSprite(UIHelper::GetItemIcon(ItemId::AnThach));
    UIHelper::SetRequireMaterialCount(textCostAnThach, next.NeedAnThach,
                                      Client().Inventory().GetItemCount(ItemId::AnThach));
    UIHelper::SetCost(next.NeedGold, Client().RealGold(), textCostGold);
}

} // namespace velmor
