#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/shop/ArenaShopRow.h"
#include "ui_common/shop/ShopDayCountdown.h"

#include <vector>

namespace velmor {

struct LMShopInfo;

/// The guild shop: goods for guild coins, each with a daily limit that resets at the server's midnight.
class LMShopUI final : public DialogController {
public:
    void Show();
    void Refresh();
    void OnUIRefresh() override;

    void ShowBuyItem(const ArenaShopCell& shopItem);

private:
    void OnCreate() override;
    void FillRow(int row);
    int Remaining(const LMShopInfo& good) const;

    ShopDayCountdown countdown{this, "timer"};
    Label coins{this, "coins.label"};
    TableView table{this, "table"};

    std::vector<const LMShopInfo*> shopData;
    ArenaShopRow::Slots<const LMShopInfo*> rowShopData{};
    ArenaShopRow::Slots<int> boughtCountItems{};
    ArenaShopRow::Slots<std::int64_t> availableResource{};
    bool loaded = false;
};

} // namespace velmor
