/*
 * Lets the player pick pieces to feed to one piece of equipment and shows the level cap that they
 * would give. `Show` stores the piece and the callback, and `Refresh` rebuilds the list of
 * materials from the inventory. A tap goes through `ShowSelectedEquip`, which flips a flag and has
 * `RefreshProgress` work out the projected level again. `listFilter` and `listSelected` run in
 * parallel by index, so they have to be rebuilt together. `Confirm` passes the ids to the callback
 * and changes nothing itself.
 */
#include "features/equipment/breakthrough/EquipmentLimitBreakUI.h"

#include "base/Format.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/text/TextData.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/EquipmentUpgrades.h"
#include "ui_common/GameUI.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace velmor {

VELMOR_CONTROLLER(EquipmentLimitBreakUI);

namespace {

constexpr int LegendaryQuality = 5;
constexpr float HelpWidth = 800;

// How far `exp` has come from the threshold of `level` to the next one: with thresholds 100 and
// 300, an `exp` of 150 gives 50 / 200 = 0.25. Thresholds that do not rise count as full, which
// also avoids a division by zero.
float Fraction(int exp, int level)
{
    const int from = DataHelper::LimitBreakExp(level);
    const int to = DataHelper::LimitBreakExp(level + 1);
    return to > from ? static_cast<float>(exp - from) / static_cast<float>(to - from) : 1.0f;
}

} // namespace

void EquipmentLimitBreakUI::OnCreate()
{
    barExp.SetRange(0, 1);
    barExpBonus.SetRange(0, 1);
    table.SetSource(*this, {.rowCount =
                                [this] {
                                    // Rounded up to whole rows of four, so 5 pieces ask for 8
                                    // cells and none asks for 0. `FillCell` leaves the surplus
                                    // cells without a piece.
                                    const int count = static_cast<int>(listFilter.size());
                                    return (count + EQUIP_PER_ROW - 1) / EQUIP_PER_ROW * EQUIP_PER_ROW;
                                },
                            .fillRow = [this](int index) { FillCell(index); }});
}

// The piece must not be null, as `Refresh` reads it at once.
void EquipmentLimitBreakUI::Show(Ref<Equipment> equip, int ownerId, LimitBreakCallback onBreak)
{
    equipment = std::move(equip);
    heroId = ownerId;
    onLimitBreak = std::move(onBreak);
    Refresh();
}

void EquipmentLimitBreakUI::Refresh()
{
    // A piece that the tables cannot describe has no cap to raise.
    if (!equipment->IsReadable() || DataHelper::EquipmentLevelMax(*equipment) >= MaxLevel)
        return Close();
    equipCard->Show(equipment);
    UIHelper::SetEquipmentName(equipName, *equipment);
    const int cap = DataHelper::EquipmentLevelMax(*equipment);
    barExp.SetValue(Fraction(equipment->TotalExp(), cap));

    const int kind = equipment->EquipmentInfo().Kind;
    listFilter.clear();
    for (const auto& [id, piece] : PlayerSession::Current().Client().Inventory().Equipments()) {
        // Materials are other readable pieces of the same kind. The test of `IsReadable` comes
        // first because `EquipmentInfo` is read in the same condition.
        if (!piece->IsReadable() || piece->Id() == equipment->Id() || piece->EquipmentInfo().Kind != kind)
            continue;
        // A piece with a gem in a socket is not offered.
        if (std::ranges::any_of(piece->Sockets(), [](int gem) { return gem > Equipment::OpenSocket; }))
            continue;
        listFilter.push_back(piece);
    }
    // Highest quality first, then level, then star. Pieces equal in all three stay in inventory
    // order.
    std::ranges::stable_sort(listFilter, std::greater{}, [](const Ref<Equipment>& piece) {
        return std::tuple(piece->Quality(), piece->Level(), piece->Star());
    });
    // A refresh drops the earlier choice, since its flags belong to positions in the old list.
    // This comes before the reload because `FillCell` reads both lists.
    listSelected.assign(listFilter.size(), false);
    emptyNote.SetActive(listFilter.empty());
    table.ReloadData();
    RefreshProgress();
}

bool EquipmentLimitBreakUI::IsChosen(size_t index) const
{
    // A chosen record that the server has since spoilt is neither counted nor sent.
    return listSelected[index] && listFilter[index]->IsReadable();
}

// Adds up the chosen materials afresh, so it has to run after any change to the selection.
void EquipmentLimitBreakUI::RefreshProgress()
{
    int sum = 0;
    for (size_t i = 0; i < listFilter.size(); ++i)
        if (IsChosen(i))
            sum += DataHelper::EquipLimitBreakMaterialExp(*listFilter[i]);
    const int cap = DataHelper::EquipmentLevelMax(*equipment);
    const int total = equipment->TotalExp() + sum;
    int level = cap;
    // Climbs while the total reaches the next threshold. From a cap of 50, if 51 needs 100, 52
    // needs 250 and 53 needs 450, a total of 260 stops at 52. Without materials the cap stays as
    // it is, whatever experience the piece already has.
    if (sum > 0)
        while (level < MaxLevel && total >= DataHelper::LimitBreakExp(level + 1))
            ++level;
    projectedLevel = level;
    barExpBonus.SetActive(sum > 0);
    // At the top level the bar is simply full, so no threshold beyond `MaxLevel` is asked for.
    barExpBonus.SetValue(level >= MaxLevel ? 1.0f : Fraction(total, level));
    // Past the old cap, the bonus bar measures progress within the projected level. The bar of the
    // piece's own experience belongs to the old one, so it is hidden.
    if (level > cap) {
        upgradedLevel.SetText(UIHelper::Colored(ToString(level), TextColor::Gain));
        barExp.SetActive(false);
    } else {
        upgradedLevel.SetText(ToString(level));
        barExp.SetActive(true);
    }
    isMaxLevelExceeded = level >= MaxLevel;
}

void EquipmentLimitBreakUI::ShowSelectedEquip(int index)
{
    // The cells that pad the last row have an index past the list, and a tap on them does nothing.
    if (index < 0 || index >= std::ssize(listFilter))
        return;
    // The server may have spoilt the record since the picker opened: it can no longer be chosen.
    if (!listSelected[index] && !listFilter[index]->IsReadable())
        return;
    // Once the choice reaches `MaxLevel`, a further piece is refused with a message. Taking one
    // out is still allowed, and `RefreshProgress` then lifts the block if the level falls below
    // the top.
    if (!listSelected[index] && isMaxLevelExceeded) {
        GameUI::Instance().ShowMessage(TextData::getClientText(Text::LimitBreakTitle),
                                       TextData::getClientText(Text::MaterialsReachCap));
        return;
    }
    listSelected[index] = !listSelected[index];
    // The table may have no cell for this index at the moment. The flag is enough then, as
    // `FillCell` reads it when the cell is filled.
    if (const Node cell = table.CellAt(index))
        cell.Get<InventoryCell>().RefreshSelected(listSelected[index]);
    RefreshProgress();
}

// The ids go out in the order shown, and the flag tells the receiver whether a piece of
// `LegendaryQuality` is among them. With nothing chosen, the list is empty.
void EquipmentLimitBreakUI::Confirm()
{
    std::vector<int> materials;
    bool hasLegendary = false;
    for (size_t i = 0; i < listFilter.size(); ++i) {
        if (!IsChosen(i))
            continue;
        materials.push_back(listFilter[i]->Id());
        hasLegendary = hasLegendary || listFilter[i]->Quality() == LegendaryQuality;
    }
    onLimitBreak(equipment->Id(), heroId, std::move(materials), hasLegendary);
}

void EquipmentLimitBreakUI::ShowHelp()
{
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::GuideTitle),
                                   TextData::getClientText(Text::LimitBreakHelp), TextAlignment::Left, HelpWidth);
}

void EquipmentLimitBreakUI::FillCell(int index)
{
    const InventoryCell& cell = table.Dequeue<InventoryCell>();
    const bool known = index < std::ssize(listFilter);
    // `known` is tested first so that neither list is read past its end for a padding cell.
    // Content and handler are both set on each fill, because a dequeued cell may have served
    // another index.
    cell.Show(known ? listFilter[index] : nullptr, known && listSelected[index]);
    cell.OnClick().Set(Owned([this, index] { ShowSelectedEquip(index); }));
}

} // namespace velmor
