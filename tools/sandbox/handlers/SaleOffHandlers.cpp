/*
 * Sells single offers out of the groups in the role's SaleOffs. A request names an offer by id,
 * the first group that lists it decides its price and whether it was bought, and the purchase is
 * then noted in that group's Bought list.
 */
#include "data/ids/ResourceType.h"
#include "data/tables/shop/SaleOffInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/SaleOffWorld.h"
#include "sandbox/world/Treasury.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

/// An offer of the current rotations, once each, at the price it is offered at.
void BuySaleOff(Call& call)
{
    const int saleId = call.Int(0), cash = call.Int(2);
    for (SaleOffGroup& group : call.Role.SaleOffs) {
        const auto offer = std::ranges::find(group.Offers, saleId);
        if (offer == group.Offers.end())
            continue;
        // The search ends at the first group holding the id, so an offer bought there is refused
        // without looking at later groups.
        Require(std::ranges::find(group.Bought, saleId) == group.Bought.end(), "You have already bought this offer.");
        // The price goes by the offer's position in the group, so the order of Offers matters.
        Require(cash == SaleOffPriceOf(group, static_cast<std::size_t>(offer - group.Offers.begin())),
                "The price has changed.");
        Pay(call.Role, ResourceType::Cash, cash);
        const Rewards& reward = SaleOffInfo::Get(saleId).Reward;
        Grant(call.Role, reward);
        group.Bought.push_back(saleId);
        call.Reply.addObject(0, GiftPackOf(reward));
        return;
    }
    Require(false, "This offer is not on sale now.");
}

} // namespace

HandlerTable SaleOffHandlers()
{
    return {{Command::BuySaleOff, BuySaleOff}};
}

} // namespace velmor::sandbox
