/*
 * Gives the bag's tabs their shared access to the inventory model, the slot counter and the
 * purchase of more space. A purchase runs from the cash dialog to the server request, and a
 * granted reply calls the tab back before the dialog closes.
 */
#include "features/equipment/inventory/InventoryBag.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "state/models/ClientModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/ConfirmCashUI.h"
#include "ui_common/text/CostText.h"

namespace velmor::InventoryBag {

InventoryModel& Model()
{
    return GameFlow::Instance().Client().Inventory();
}

void ShowSlots(const Label& label, const Node& expand, int used, int capacity)
{
    UIHelper::SetLimitValue(used, capacity, label);
    // At 200 places the button goes; at 199 it still shows.
    expand.SetActive(capacity < MaxSize);
}

void Expand(InventoryKind kind, Text message, Callback<> onExpanded)
{
    GameUI& ui = GameUI::Instance();
    // Read once, so the price the player agrees to is the price sent with the request.
    const int price = GameFlow::Instance().Client().GetPrice(PriceId::ExpandInventory);
    const auto confirm = [kind, price, onExpanded](ConfirmCashUI& dialog) {
        GameFlow::Instance().NET_ExtendInventory(static_cast<int>(kind), price,
                                                 dialog.Owned([&dialog, onExpanded](bool success) {
                                                     if (!success)
                                                         return;
                                                     onExpanded();
                                                     dialog.Close();
                                                 }));
    };
    ui.ShowConfirmCash(TextData::getClientText(Text::ExpandInventoryTitle), TextData::getClientText(message), price, {},
                       ui.Owned(confirm));
}

} // namespace velmor::InventoryBag
