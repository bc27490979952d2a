#pragma once

#include "base/Callback.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/shop/ArenaShopRow.h"
#include "ui_common/shop/BuyShopItemUI.h"

#include <cstdint>

namespace velmor {

class GuildWarShopDataSource;
struct LMCShopInfo;

/// A war's shop: each good bought with a resource or with cash, each way up its own price ladder. Resource purchases
/// may be limited per war.
class GuildWarShopUI final : public DialogController, public BuyShopItemDataSource {
public:
    /// `source` is the opener's, and the shop closes once `sourceLife` ends.
    void Show(GuildWarShopDataSource& source, Lifetime sourceLife);
    void Refresh();

    void BuyShopItemLimit(const ArenaShopCell& shopItem);
    void BuyShopItemCash(const ArenaShopCell& shopItem);
    std::int64_t GetAvailableCash(int costType) const override;

private:
    void OnCreate() override;
    void OnUIRefresh() override;
    void OnUIRemoved() override;
    void ShowItem(ArenaShopCell& shopItem, const LMCShopInfo& info) const;
    std::int64_t Held(int costType) const;
    bool CheckBalance(int costType, std::int64_t cost) const;
    void Buy(int shopId, int count, int cashPaid, BuyShopItemUI& dialog);
    bool SourceGone() const { return sourceLife.expired(); }

    List<ArenaShopCell> shopItems{this, "shopItems"};
    Label gold{this, "gold.label"};
    Label food{this, "food.label"};
    Label point{this, "point.label"};
    Label cash{this, "cash.label"};

    GuildWarShopDataSource* dataSource = nullptr;
    Lifetime sourceLife;
    Weak<BuyShopItemUI> buying;
};

} // namespace velmor
