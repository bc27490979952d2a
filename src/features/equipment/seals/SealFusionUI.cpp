/*
 * Lets the player pick the seals to use up in raising another by one quality. Refresh rebuilds the
 * candidates in `listSeals` and empties `listSelected`, which holds positions in that list; the
 * table, the clicks and the counter work from these two. Confirm asks the player first, then turns
 * the positions into seal ids for the opener's callback. The result dialog stands apart and shows
 * the raised seal with its level cap.
 */
#include "features/equipment/seals/SealFusionUI.h"

#include "base/Format.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/text/TextData.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/EquipmentUpgrades.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/text/CostText.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(SealFusionUI);
VELMOR_CONTROLLER(SealFusionResultUI);

namespace {

// Refresh closes the dialog at this quality, so the pictures for quality + 1 are asked for up to 5
// and no further.
constexpr int MaxQuality = 5;

} // namespace

SealFusionUI::SealFusionUI() : equipmentCell(this, "equipmentCell") {}

void SealFusionUI::OnCreate()
{
    DialogController::OnCreate();
    m_tableView.SetSource(*this, {.rowCount =
                                      [this] {
                                          const int count = static_cast<int>(listSeals.size());
                                          // Rounds up to whole rows so that the last one is filled
                                          // with empty cells. With 7 in a row, 9 seals give 15 / 7
                                          // * 7 = 14 cells, and no seals give 0.
                                          return (count + EQUIP_PER_ROW - 1) / EQUIP_PER_ROW * EQUIP_PER_ROW;
                                      },
                                  .fillRow = [this](int index) { FillCell(index); }});
}

void SealFusionUI::Show(Ref<Equipment> equip, Callback<std::vector<int>> confirm)
{
    onConfirm = std::move(confirm);
    Refresh(std::move(equip));
}

void SealFusionUI::Refresh(Ref<Equipment> equip)
{
    // Replaces the held seal, so the opener can pass the raised one and go on with a new set of
    // candidates.
    equipment = std::move(equip);
    const Equipment& seal = *equipment;
    if (seal.Quality() >= MaxQuality) {
        Close();
        return;
    }
    qualityFrom.SetSprite(UIHelper::GetEquipmentQuality(seal.Quality()));
    equipmentCell->ShowSealOverview(seal, false);
    qualityTo.SetSprite(UIHelper::GetEquipmentQuality(seal.Quality() + 1));
    sealBorderQualityTo.SetSprite(UIHelper::GetSealBorder(seal.Quality() + 1));
    sealIconTo.SetSprite(UIHelper::GetEquipmentIcon(seal.ItemType()));
    sealLevelTo.SetText(Format("{0}", seal.Level()));
    sealEnchantTo.SetActive(seal.SealEnchantLevel() > 0);
    if (seal.SealEnchantLevel() > 0)
        sealEnchantLevelTo.SetText(Format("+{0}", seal.SealEnchantLevel()));

    listSeals.clear();
    // Readability is tested first, so the other values of an unreadable piece are not consulted.
    // The id test keeps the seal being raised from being offered as its own material.
    for (const auto& [id, piece] : PlayerSession::Current().Client().Inventory().Equipments())
        if (piece->IsReadable() && piece->IsSeal() && piece->Level() == seal.Level() &&
            piece->Quality() == seal.Quality() && piece->Id() != seal.Id())
            listSeals.push_back(piece);
    // Candidates share one quality and level, so the enchant level sets the order, highest first.
    // Being stable, the sort leaves equal seals in the order the inventory gave them.
    std::ranges::stable_sort(listSeals, [](const Ref<Equipment>& a, const Ref<Equipment>& b) {
        if (a->Quality() != b->Quality())
            return a->Quality() > b->Quality();
        if (a->Level() != b->Level())
            return a->Level() > b->Level();
        return a->SealEnchantLevel() > b->SealEnchantLevel();
    });
    // Must go along with each rebuild of `listSeals`: an old position would now point at another
    // seal or past the end. It also comes before the reload, since FillCell reads the selection.
    listSelected.clear();
    emptyNote.SetActive(listSeals.empty());
    m_tableView.ReloadData();
    RefreshCounter();
}

void SealFusionUI::RefreshCounter() const
{
    numMaterials.SetText(TextData::getClientText(
        Text::SealFusionCount, UIHelper::RequireMaterialCount(Materials, static_cast<int>(listSelected.size()))));
}

void SealFusionUI::FillCell(int index)
{
    // Positions past the last seal pad the row; they get a null piece and are never marked as
    // selected.
    const bool filled = index < std::ssize(listSeals);
    const InventoryCell& cell = m_tableView.Dequeue<InventoryCell>();
    cell.Show(filled ? listSeals[index] : nullptr, filled && std::ranges::count(listSelected, index) > 0);
    cell.OnClick().Set(Owned([this, index] { ShowSelectedEquip(index); }));
}

void SealFusionUI::ShowSelectedEquip(int index)
{
    // Padding cells have a click handler too, and it ends here.
    if (index >= std::ssize(listSeals))
        return;
    const auto found = std::ranges::find(listSelected, index);
    // This is the state after the click: a position not yet in the list becomes selected, one
    // already there is taken out. With two chosen, a third is refused with a message, but either
    // of the two can still be dropped.
    const bool selected = found == listSelected.end();
    if (!selected) {
        listSelected.erase(found);
    } else if (std::ssize(listSelected) >= Materials) {
        GameUI::Instance().ShowMessage(TextData::getClientText(Text::SealFusionTitle),
                                       TextData::getClientText(Text::SealFusionTwoOnly));
        return;
    } else {
        listSelected.push_back(index);
    }
    // Updates the one cell in place instead of reloading the table. The cell may be absent, in
    // which case FillCell sets the mark from `listSelected` when it is next filled.
    if (const Node node = m_tableView.CellAt(index))
        if (const Weak<InventoryCell> cell = node.Find<InventoryCell>())
            cell->RefreshSelected(selected);
    RefreshCounter();
}

void SealFusionUI::Confirm()
{
    // With too few chosen the button does nothing; the counter shows how many are still wanted.
    if (std::ssize(listSelected) < Materials)
        return;
    const auto named = [](MessageActionUI& question) {
        question.SetNameActions({TextData::getClientText(Text::SealFusionTitle)});
        question.SetNameCancel(TextData::getClientText(Text::NotNow));
        question.SetMessageAlignment(TextAlignment::Left);
    };
    GameUI::Instance().ShowMessageAction(TextData::getClientText(Text::SealFusionTitle),
                                         TextData::getClientText(Text::SealFusionQuestion), Owned(named),
                                         Owned([this](MessageActionUI& question, int) {
                                             question.Close();
                                             std::vector<int> ids;
                                             // Read when the player answers, not when the question
                                             // opens. For positions 4 and 1, chosen in that order,
                                             // the ids go out in that order too.
                                             for (const int position : listSelected)
                                                 ids.push_back(listSeals.at(position)->Id());
                                             onConfirm(ids);
                                         }));
}

SealFusionResultUI::SealFusionResultUI() : equipCell(this, "equipCell") {}

void SealFusionResultUI::Show(const Equipment& equipment, int heroId)
{
    // Ids below 1 mean no owner; they give kingdom 0, as does a hero missing from the table.
    const HeroInfo* owner = heroId >= 1 ? HeroInfo::Find(heroId) : nullptr;
    const int ownerKingdom = owner ? owner->Kingdom : 0;
    equipCell->ShowSeal(equipment, ownerKingdom, false, false);
    // The old record may have been spoilt by the server meanwhile: its cap is then unknown.
    maxLevel.SetText(equipment.IsReadable() ? Format("{0}", DataHelper::SealLevelMax(equipment))
                                            : std::string(UIHelper::UnknownMark));
}

} // namespace velmor
