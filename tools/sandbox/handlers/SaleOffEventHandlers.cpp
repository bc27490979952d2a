/*
 * Sells limited offers and gives out a refilling free chest, with all state held in the role's
 * SaleOffEvents. Each purchase runs the same course: find the offer, check its end, its limit and
 * the price the client sent, then take the cash, count the purchase, grant the goods and put them
 * in the reply as a gift pack. The lines after a Require rely on its condition, so the checks must
 * stay ahead of the payment.
 */
#include "data/ids/ResourceType.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/SaleOffEventWorld.h"
#include "sandbox/world/Treasury.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

// An end time of 0 means the offer has no end. Otherwise the end is exclusive: with expireAt 100,
// the offer is on at 99 and off at 100.
bool IsOn(int64_t expireAt, int64_t now)
{
    return expireAt == 0 || now < expireAt;
}

/// The free chest, once it has refilled.
void TakeSaleOffChest(Call& call)
{
    SaleOffOffers& offers = call.Role.SaleOffEvents;
    Require(call.Now >= offers.ChestAt, "The chest is still refilling.");
    // The next refill counts from the moment of taking, not from the old ChestAt, so time spent
    // waiting does not save up further chests.
    offers.ChestAt = call.Now + SaleOffChestRefill;
    Grant(call.Role, SaleOffChestGoods());
    call.Reply.addObject(0, GiftPackOf(SaleOffChestGoods()));
}

/// Pack 1 or 2 of a set, at its sale price, up to its limit.
void BuySaleOffEquipSet(Call& call)
{
    const int setId = call.Int(0), packNumber = call.Int(1), cash = call.Int(2);
    const auto found = call.Role.SaleOffEvents.Sets.find(setId);
    Require(found != call.Role.SaleOffEvents.Sets.end() && !found->second.Disabled, "That set is not on offer.");
    SaleOffSet& set = found->second;
    Require(IsOn(set.ExpireAt, call.Now), "That offer has ended.");
    Require(packNumber == 1 || packNumber == 2, "Choose pack 1 or 2.");
    // Packs are numbered from 1 in the request but stored from 0, so pack 2 is at index 1.
    SaleOffSetPack& pack = set.Packs.at(static_cast<std::size_t>(packNumber - 1));
    Require(pack.NumBought < pack.NumCanBought, "You have bought all of this pack.");
    Require(cash == pack.SaleOffCash, "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    ++pack.NumBought;
    Grant(call.Role, pack.Pieces);
    call.Reply.addObject(0, GiftPackOf(pack.Pieces));
}

/// A bundle at its sale price, up to its limit.
void BuySaleOffBundle(Call& call)
{
    const int bundleId = call.Int(0), cash = call.Int(2);
    auto& bundles = call.Role.SaleOffEvents.Bundles;
    const auto bundle = std::ranges::find(bundles, bundleId, &SaleOffBundle::Id);
    Require(bundleId > 0 && bundle != bundles.end(), "That bundle is not on offer.");
    Require(IsOn(bundle->ExpireAt, call.Now), "That offer has ended.");
    Require(bundle->NumBought < bundle->NumBuyMax, "You have bought all of this bundle.");
    Require(cash == bundle->SaleOffCash, "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    ++bundle->NumBought;
    Grant(call.Role, bundle->Goods);
    call.Reply.addObject(0, GiftPackOf(bundle->Goods));
}

} // namespace

HandlerTable SaleOffEventHandlers()
{
    return {{Command::SaleOffChest, TakeSaleOffChest},
            {Command::BuySaleOffEquipSet, BuySaleOffEquipSet},
            {Command::BuySaleOffBundle, BuySaleOffBundle}};
}

} // namespace velmor::sandbox
