#pragma once

#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

class VipAddTimeCell;
class VipHeader;

/// The items that add VIP time, or in its other layout VIP points: each is used while owned and bought otherwise.
class VipAddTimeUI final : public DialogController {
public:
    VipAddTimeUI();

    void Show(bool isExpItem, std::vector<int> items);

private:
    void OnCreate() override;
    void OnUIRefresh() override;
    void Refresh();
    void UseVip(const VipAddTimeCell& cell);
    void BuyVip(const VipAddTimeCell& cell);
    int ShopIdOf(const VipAddTimeCell& cell) const;
    void OnReply(bool success);

    Child<VipHeader> header;
    TableView table{this, "table"};

    std::vector<int> listShopItems;
    bool isItemExp = false;
    ChangeWatch versionVip;
    ChangeWatch versionInventory;
    ChangeWatch second;
};

/// The shop ids listed for the item dialog: the experience list leaves out the promotion at the last level.
std::vector<int> VipItemsToShow(bool isExpItem);

} // namespace velmor
