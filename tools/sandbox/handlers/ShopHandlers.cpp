#include "data/ids/ResourceType.h"
#include "data/tables/shop/ShopInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Treasury.h"

namespace velmor::sandbox {

namespace {

constexpr int CommonShopMaxCount = 8;
constexpr int VipShop = 1;

/// A good of the item shops, several at a time at the table's price.
void BuyShopItem(Call& call)
{
    const int shopId = call.Int(0), count = call.Int(1), cash = call.Int(2);
    const ShopInfo* shop = ShopInfo::Find(shopId);
    Require(shop && shop->Handler != VipShop && !shop->Reward.empty(), "That is not sold here.");
    Require(count >= 1 && count <= CommonShopMaxCount, "Choose between 1 and 8.");
    Require(static_cast<int64_t>(shop->Cash) * count == cash, "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    Rewards rewards;
    for (int i = 0; i < count; ++i)
        rewards.push_back(shop->Reward.front());
    Grant(call.Role, rewards);
    call.Reply.addObject(0, GiftPackOf(rewards));
}

} // namespace

HandlerTable ShopHandlers()
{
    return {{Command::BuyShopItem, BuyShopItem}};
}

} // namespace velmor::sandbox
