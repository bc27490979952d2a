/*
 * Asks how many of a held thing to throw away. OpenDeleteMulti opens the dialog and calls Show,
 * which sets the picker's range; the confirm callback then gets the dialog and the chosen count,
 * so the caller can close it.
 */
#include "features/equipment/inventory/InventoryDeleteMultiUI.h"

#include "base/Format.h"
#include "data/text/TextData.h"
#include "features/equipment/inventory/OpenInventory.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/widgets/AmountPicker.h"

namespace velmor {

VELMOR_CONTROLLER(InventoryDeleteMultiUI);

// The texts travel as strings inside the callback, because Show takes views that own nothing.
void OpenDeleteMulti(std::string title, std::string message, int count,
                     Callback<InventoryDeleteMultiUI&, int> onConfirm)
{
    OpenDialog<InventoryDeleteMultiUI>(
        "UI/InventoryDeleteMultiUI",
        GameUI::Instance().Owned([title, message, count, onConfirm](InventoryDeleteMultiUI& dialog) {
            dialog.Show(title, message, count, onConfirm);
        }));
}

InventoryDeleteMultiUI::InventoryDeleteMultiUI() : count(this, "count") {}

void InventoryDeleteMultiUI::Show(std::string_view title, std::string_view text, int held,
                                  Callback<InventoryDeleteMultiUI&, int> confirm)
{
    onConfirm = std::move(confirm);
    SetTitle(title);
    message.SetText(text);
    buttonConfirm.SetCaption(TextData::getClientText(Text::RemoveAction));
    count->SetRange({0, held});
    count->SetSuffix(Format("/{0}", StringHelper::FormatNumberDecimal(held)));
    count->SetAmount(0);
}

// Confirm narrows this to int, which the range set in Show allows for, as held is an int.
std::int64_t InventoryDeleteMultiUI::CurrentCount() const
{
    return count->Amount();
}

} // namespace velmor
