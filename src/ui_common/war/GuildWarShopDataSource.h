#pragma once

#include "base/Callback.h"
#include "framework/sync/SyncMapPrimitive.h"

namespace velmor {

struct BuyLMCItemResponse;

/// What a war shop needs of the war it sells for: the player's purchases, items and merit in this room, and the buy
/// request of that war. The tile-map wars and the siege answer it each from their own models.
class GuildWarShopDataSource {
public:
    /// By shop id.
    virtual const SyncMapPrimitive<int>& ResBoughtItems() const = 0;
    virtual const SyncMapPrimitive<int>& CashBoughtItems() const = 0;
    /// By item id: the time from which the item may be used again.
    virtual const SyncMapPrimitive<int>& DelayItems() const = 0;
    virtual const SyncMapPrimitive<int>& Items() const = 0;
    virtual int CongHuan() const = 0;
    /// `cash` is 0 for a resource purchase.
    virtual void BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse) = 0;

protected:
    ~GuildWarShopDataSource() = default;
};

} // namespace velmor
