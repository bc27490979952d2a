/*
 * Lists the items that can teach a tactic or stratagem and reports the one chosen. Show takes the
 * items and the callback, then reloads the table; each filled row looks up its owned count and
 * remembers its index. Pressing use turns that index back into an item id for the host.
 */
#include "features/heroes/skills/HeroLearnBinhPhapUI.h"

#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(HeroLearnBinhPhapCell);
VELMOR_CONTROLLER(HeroLearnBinhPhapUI);

void HeroLearnBinhPhapCell::Show(int row, int itemId, int count)
{
    Index = row;
    binhphapIcon.SetSprite(UIHelper::GetItemIcon(itemId));
    amount.SetText(TextData::getClientText(Text::OwnedCount, StringHelper::FormatNumberDecimal(count)));
    const ItemInfo* item = ItemInfo::Find(itemId);
    // The item's first parameter is the id of what it teaches. Without such a row the item's own
    // name is shown with no description, and an unknown item leaves both blank.
    const ChienPhapInfo* taught = item && !item->Params.empty() ? ChienPhapInfo::Find(item->Params.front()) : nullptr;
    binhphapName.SetText(taught ? taught->Name : (item ? item->Name : ""));
    description.SetText(taught ? taught->Description : "");
}

void HeroLearnBinhPhapUI::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listItems.size()); },
                            .fillRow =
                                [this](int row) {
                                    HeroLearnBinhPhapCell& cell = table.Dequeue<HeroLearnBinhPhapCell>();
                                    const int itemId = listItems.at(static_cast<std::size_t>(row));
                                    const InventoryModel& inventory = PlayerSession::Current().Client().Inventory();
                                    // The count is read whenever a row is filled, so reloading the
                                    // table is enough to bring it up to date.
                                    cell.Show(row, itemId, inventory.GetItemCount(itemId));
                                    cell.ButtonUse.OnClick().Set(Owned([this, &cell] { UseItem(cell); }));
                                }});
}

void HeroLearnBinhPhapUI::Show(int cpType, std::vector<int> items, Callback<HeroLearnBinhPhapUI&, int> onLearnBPhap)
{
    SetTitle(TextData::getClientText(cpType == 1 ? Text::LearnTacticTitle : Text::LearnStratagemTitle));
    listItems = std::move(items);
    onLearnBinhPhap = std::move(onLearnBPhap);
    // Exactly one of the empty notice and the table is active.
    inventoryEmpty.SetActive(listItems.empty());
    objTableItems.SetActive(!listItems.empty());
    table.ReloadData();
}

void HeroLearnBinhPhapUI::UseItem(const HeroLearnBinhPhapCell& cell)
{
    // Nothing is sent or closed here; the callback gets the dialog along with the item id.
    onLearnBinhPhap(*this, listItems.at(static_cast<std::size_t>(cell.Index)));
}

} // namespace velmor
