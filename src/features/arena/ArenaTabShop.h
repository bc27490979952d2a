#pragma once

#include "engine/Widgets.h"
#include "features/arena/ArenaTab.h"
#include "ui_common/shop/ArenaShopRow.h"
#include "ui_common/shop/ShopDayCountdown.h"

#include <vector>

namespace velmor {

struct ArenaShopInfo;

/// The arena's goods, five to a row, bought with arena coins or another resource, with limits that start again at
/// the server's midnight.
class ArenaTabShop final : public ArenaTab {
public:
    void OnRefreshUI(UIController& controller) override;
    void Clean() override;
    void Buy(const ArenaShopCell& shopItem);

    /// Unlimited goods are sold at most this many at a time.
    static constexpr int MaxUnlimited = 8;

private:
    void OnCreate() override;
    void OnShown() override;
    void Refresh();
    void FillRow(int row);

    ShopDayCountdown countdown{this, "timer"};
    Label coins{this, "coins.label"};
    TableView m_tableView{this, "table"};

    std::vector<const ArenaShopInfo*> shopData;
    ArenaShopRow::Slots<const ArenaShopInfo*> rowShopData{};
    ArenaShopRow::Slots<int> boughtCountItems{};
    ArenaShopRow::Slots<std::int64_t> availableResource{};
    bool loaded = false;
};

} // namespace velmor
