/*
 * Sells shop goods for cash, applies VIP items and gives the daily VIP reward. The shop entry's
 * Handler splits the two purchases: BuyShopItem refuses VIP entries and BuyVipItem takes only
 * those. Goods are granted and listed in the reply, while VIP items act on the role directly
 * through ApplyVipItem, whether bought here or used from the role's items by UseVipItem.
 */
#include "data/ids/ResourceType.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/shop/ShopInfo.h"
#include "data/tables/shop/VipInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/ShopWorld.h"
#include "sandbox/world/Treasury.h"
#include "state/models/events/EventId.h"
#include "state/rules/shop/ShopLists.h"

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
    // The product is taken in 64 bits, so a large table price times the count cannot overflow
    // before it is compared.
    Require(static_cast<int64_t>(shop->Cash) * count == cash, "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    // A purchase of 3 puts three copies of the entry's first reward in the list, so the reply
    // shows each unit by itself.
    Rewards rewards;
    for (int i = 0; i < count; ++i)
        rewards.push_back(shop->Reward.front());
    Grant(call.Role, rewards);
    call.Reply.addObject(0, GiftPackOf(rewards));
}

/// Bought VIP items apply at once. The promotion costs what the level lacks.
void BuyVipItem(Call& call)
{
    const int shopId = call.Int(0), cash = call.Int(1);
    const ShopInfo* shop = ShopInfo::Find(shopId);
    Require(shop && shop->Handler == VipShop && !shop->Reward.empty(), "That is not sold here.");
    const int itemId = shop->Reward.front().at(1);
    int price = shop->Cash;
    // A table price below 1 marks the promotion. If the next level needs 1000 experience and the
    // role has 400, the price is the cash worth of the missing 600.
    if (price < 1) {
        const VipInfo* next = VipInfo::Find(call.Role.VipLevel + 1);
        Require(next != nullptr, "You are at the top VIP level.");
        price = DataHelper::CashFromVIPExp(next->Exp - VipExpOf(call.Role));
    }
    Require(cash == price, "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    ApplyVipItem(call.Role, itemId, call.Now);
}

/// Only the daily VIP reward is given here: that of the role's level, once a day while VIP runs.
void GetEventReward(Call& call)
{
    // The seasonal claim goes first and returns false only for the VIP reward, which is then
    // handled below.
    if (ClaimSeasonalEvent(call))
        return;
    Require(call.Int(0) == EventId::VipReward, "The sandbox gives only the daily VIP reward.", Status::NotImplemented);
    Role& role = call.Role;
    Require(role.VipEndsAt > call.Now, "Your VIP status has run out.");
    // Calendar days are compared, not 24 hours: a reward taken late one day can be taken again
    // early the next. A time of 0 means none was taken yet.
    Require(role.VipRewardTakenAt == 0 ||
                Calendar::EndOf(Calendar::Day, role.VipRewardTakenAt) != Calendar::EndOf(Calendar::Day, call.Now),
            "Today's reward is already taken.");
    const EventRewardInfo* reward = EventRewardInfo::Find(role.VipLevel);
    Require(reward != nullptr, "There is no reward at this level.");
    role.VipRewardTakenAt = call.Now;
    Grant(role, reward->Reward);
    call.Reply.addObject(0, GiftPackOf(reward->Reward));
}

} // namespace

bool IsVipItem(const ItemInfo& item)
{
    return item.UseHandler == 1 || item.UseHandler == 3;
}

void UseVipItem(Call& call)
{
    const int itemId = call.Int(0), count = call.Int(2);
    Require(count == 1, "VIP items are used one at a time.");
    // The item is paid for before it takes effect, so a role without it gains nothing.
    PayItem(call.Role, itemId, 1);
    ApplyVipItem(call.Role, itemId, call.Now);
    // The effect is already on the role, so the gift pack in the reply is empty.
    call.Reply.addObject(0, GiftPackOf({}));
}

HandlerTable ShopHandlers()
{
    return {
        {Command::BuyShopItem, BuyShopItem}, {Command::BuyVipItem, BuyVipItem}, {Command::EventReward, GetEventReward}};
}

} // namespace velmor::sandbox
