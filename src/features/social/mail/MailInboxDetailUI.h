/*
 * Declares the window for one opened mail. It holds a reference to the mail, a cell template for
 * each kind of goods and the callbacks behind two of its three buttons.
 */
#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/inventory/InventoryGemCell.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/rewards/GiftResourceCell.h"

namespace velmor {

class GiftPack;

/// One mail with its goods. Receiving and deleting are the caller's; a reply is sent from here.
class MailInboxDetailUI final : public DialogController {
public:
    // The callbacks are kept and run on each press of their button, so what they capture must stay
    // valid while the window is open.
    void ShowMail(Ref<GiftPack> gift, Callback<> receive, Callback<> remove);

    void Receive();
    void Delete();
    void Reply();

private:
    Label title{this, "title"};
    Label sender{this, "sender"};
    Label date{this, "date"};
    Label content{this, "content"};
    Node objRewards{this, "objRewards"};
    // Samples from which ShowMail adds one cell for each good it lists.
    Template<InventoryCell> equipmentSample{this, "equipmentSample"};
    Template<InventoryGemCell> gemSample{this, "gemSample"};
    Template<InventoryItemCell> itemSample{this, "itemSample"};
    Template<GiftResourceCell> resourceSample{this, "resourceSample"};
    Button objDelete{this, "objDelete", &MailInboxDetailUI::Delete};
    Button objReceive{this, "objReceive", &MailInboxDetailUI::Receive};
    Button objReply{this, "objReply", &MailInboxDetailUI::Reply};

    Callback<> onReceive;
    Callback<> onDelete;
    // Unset until ShowMail; Reply reads the title and the sender from it.
    Ref<GiftPack> gift;
};

} // namespace velmor
