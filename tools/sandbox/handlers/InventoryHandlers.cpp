/*
 * Uses, discards and combines what the role holds in its bags, and sells more bag room. UseItem
 * passes hero and VIP items on to other functions and pays out the rest itself, through RewardsOf.
 * Items and gems are counts by id, while equipment is one entry per piece, so discarding lowers a
 * count in one case and empties an entry in the other.
 */
#include "base/Format.h"
#include "data/ids/RewardKind.h"
#include "data/tables/items/GemInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Treasury.h"
#include "state/models/inventory/InventoryModel.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

constexpr int MaxBagSize = 200;
constexpr int ExpansionSlots = 10;
constexpr int DefaultBagSize = 60;

// These values are matched against the UseHandler of an item's table row, so they must agree with
// that table.
enum UseHandler { GrantResource = 12, RandomGem = 13, RandomPiece = 14 };

/// Every use of an item that pays out at the server, for `count` of them.
Rewards RewardsOf(const ItemInfo& item, int count, int64_t seed)
{
    const std::vector<int>& params = item.Params;
    Require(!params.empty(), "This item holds nothing.");
    // Successive picks walk the list and wrap round: with 3 parameters and a seed of 7, the
    // indexes are 1, 2, 0. The same seed gives the same picks.
    const auto pick = [&params, seed](int i) { return params[static_cast<size_t>(seed + i) % params.size()]; };
    Rewards rewards;
    switch (item.UseHandler) {
    case GrantResource:
        Require(params.size() >= 2, "This item holds nothing.");
        // The parameters are the resource and the amount per item.
        return {{RewardKind::Resource, params[0], params[1] * count}};
    case RandomGem:
        for (int i = 0; i < count; ++i)
            rewards.push_back({RewardKind::Gem, pick(i), 1});
        return rewards;
    case RandomPiece:
        for (int i = 0; i < count; ++i)
            rewards.push_back({RewardKind::Equipment, pick(i), 1, 1, 0});
        return rewards;
    default:
        throw Refusal(Status::Invalid, "This item is used on another screen.");
    }
}

void UseItem(Call& call)
{
    // A filled list here names a target for the item, so the request is passed on before the
    // checks below.
    if (!call.Request.getArrayInt(1).empty())
        return UseHeroItem(call);
    const int itemId = call.Int(0), count = call.Int(2);
    const ItemInfo* item = ItemInfo::Find(itemId);
    Require(item && item->Usable > 0, "This item cannot be used.");
    Require(count >= 1, "Choose how many to use.");
    // Items whose Multiply is not above 0 cannot be used in bulk.
    Require(count == 1 || item->Multiply > 0, "This item is used one at a time.");
    if (IsVipItem(*item))
        return UseVipItem(call);
    PayItem(call.Role, itemId, count);
    const Rewards rewards = RewardsOf(*item, count, call.Role.LastPieceId + call.Now);
    Grant(call.Role, rewards);
    call.Reply.addObject(0, GiftPackOf(rewards));
}

// A bag that was never extended has no stored size, so the first call stores the default. The
// reference points into the map, so assigning to it changes the role.
int& BagSize(Role& role, int kind)
{
    return role.BagSizes.try_emplace(kind, DefaultBagSize).first->second;
}

void RemoveCounted(std::map<int, int>& bag, int id, int count)
{
    // A count below 1 would pass the next check and could add to the bag. An entry that reaches 0
    // stays in the map.
    Require(count >= 1, "Choose how many to throw away.");
    const auto held = bag.find(id);
    Require(held != bag.end() && held->second >= count, "You do not have that many.");
    held->second -= count;
}

void DeleteInventory(Call& call)
{
    const int kind = call.Int(0), id = call.Int(1), count = call.Int(2);
    switch (static_cast<InventoryKind>(kind)) {
    case InventoryKind::Items:
        return RemoveCounted(call.Role.Items, id, count);
    case InventoryKind::Gems:
        return RemoveCounted(call.Role.Gems, id, count);
    case InventoryKind::Equipments: {
        const auto piece = call.Role.Bag.find(id);
        Require(piece != call.Role.Bag.end() && !piece->second.empty(), "That piece is not in your bag.");
        piece->second.clear();
        return;
    }
    }
    // Each known kind returns inside the switch, so only an unknown one gets here.
    throw Refusal(Status::Invalid, "There is no such bag.");
}

void ExtendInventory(Call& call)
{
    const int kind = call.Int(0), cash = call.Int(1);
    // Checked before BagSize, which would otherwise store a size for a bag that does not exist.
    Require(kind == static_cast<int>(InventoryKind::Items) || kind == static_cast<int>(InventoryKind::Equipments) ||
                kind == static_cast<int>(InventoryKind::Gems),
            "There is no such bag.");
    int& size = BagSize(call.Role, kind);
    Require(size < MaxBagSize, "This bag cannot grow any more.");
    Require(cash == Prices().at(PriceId::ExpandInventory), "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    // Grows 60 to 70, and stops at the maximum even when less than a full step is left.
    size = std::min(size + ExpansionSlots, MaxBagSize);
}

// The count is the number of gems to make, not to use up. Where the better gem needs 3, making 2
// takes 6 of the old and adds 2 of the new. Both the material and the gold needed come from the
// better gem's row.
void LevelUpGem(Call& call)
{
    const int gemId = call.Int(0), count = call.Int(1), equipId = call.Int(3);
    if (equipId > 0)
        return LevelUpSocketGem(call);
    const GemInfo* from = GemInfo::Find(gemId);
    Require(from && from->UpgradeTo > 0, "This gem cannot be combined any further.");
    const GemInfo& to = GemInfo::Get(from->UpgradeTo);
    Require(count >= 1, "Choose how many gems to make.");
    // Tested before Pay, so a shortage of gems is refused before gold is charged.
    Require(call.Role.Gems[gemId] >= count * to.NeedMaterial, Format("Not enough {0}.", from->Name), Status::CannotPay);
    Pay(call.Role, ResourceType::Gold, static_cast<int64_t>(count) * to.NeedGold);
    call.Role.Gems[gemId] -= count * to.NeedMaterial;
    call.Role.Gems[to.id] += count;
}

} // namespace

HandlerTable InventoryHandlers()
{
    return {{Command::UseItem, UseItem},
            {Command::DeleteInventory, DeleteInventory},
            {Command::ExtendInventory, ExtendInventory},
            {Command::LevelUpGem, LevelUpGem}};
}

} // namespace velmor::sandbox
