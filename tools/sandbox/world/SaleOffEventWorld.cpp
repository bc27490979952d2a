/*
 * Sets up the sale-off offers of a role and writes them into the activity element sent to the
 * client. SetUpSaleOffEvents fills the role with bundles, sets and the chest's time, all reckoned
 * from when it was last settled. AddSaleOffEvents later reads that state and encodes each offer
 * through the two element functions, without changing the role.
 */
#include "sandbox/world/SaleOffEventWorld.h"

#include "data/ids/ItemId.h"
#include "data/ids/RewardKind.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Calendar.h"

namespace velmor::sandbox {

namespace {

// Makes one reward row per id: PiecesOf({31, 32}, 5) gives {Equipment, 31, 5, 1, 0} and
// {Equipment, 32, 5, 1, 0}.
std::vector<std::vector<int>> PiecesOf(std::vector<int> clothesIds, int quality)
{
    std::vector<std::vector<int>> pieces;
    for (const int id : clothesIds)
        pieces.push_back({RewardKind::Equipment, id, quality, 1, 0});
    return pieces;
}

} // namespace

// The numbers are field positions in the message, not an order of importance, so renumbering one
// changes what the reader finds there. The restock time is passed in because a bundle does not
// store it.
FBEncode SaleOffBundleElement(const SaleOffBundle& bundle, int64_t restockAt)
{
    return FBEncode()
        .addLong(0, restockAt)
        .addLong(2, bundle.ExpireAt)
        .addInt(3, bundle.NumBought)
        .addInt(4, bundle.OriginalCash)
        .addInt(5, bundle.SaleOffCash)
        .addInt(6, bundle.NumBuyMax)
        .addObject(7, GiftPackOf(bundle.Goods))
        .addInt(8, bundle.Id);
}

FBEncode SaleOffSetElement(int id, const SaleOffSet& set)
{
    const auto& [first, second] = set.Packs;
    return MapElement(id)
        .addInt(0, first.NumBought)
        .addInt(1, second.NumBought)
        .addLong(2, set.SaleOffEndAt)
        .addLong(3, set.ExpireAt)
        .addObject(6, GiftPackOf(first.Pieces))
        .addObject(7, GiftPackOf(second.Pieces))
        .addInt(8, first.OriginalCash)
        .addInt(9, second.OriginalCash)
        .addInt(10, first.SaleOffCash)
        .addInt(11, second.SaleOffCash)
        .addString(12, set.Name)
        .addString(13, set.Description)
        .addString(14, set.Note)
        .addString(15, first.Name)
        .addString(16, first.Description)
        .addString(17, second.Name)
        .addInt(18, first.NumCanBought)
        .addInt(19, second.NumCanBought)
        .addInt(20, set.Priority)
        .addInt(21, id)
        .addBoolean(22, set.Disabled);
}

void SetUpSaleOffEvents(Role& role)
{
    using namespace Calendar;
    const int64_t now = role.SettledAt;
    const int64_t midnight = EndOf(Day, now);
    SaleOffOffers& offers = role.SaleOffEvents;
    // Filled by position, in the order the struct declares: the first is bundle 1, with no end,
    // none bought, at most 3 to buy, at 90 instead of 180. A field added in the middle of
    // SaleOffBundle would shift these values.
    offers.Bundles = {{
        {1,
         0,
         0,
         3,
         180,
         90,
         {{RewardKind::Resource, ResourceType::Gold, 200'000}, {RewardKind::Resource, ResourceType::Food, 100'000}}},
        {2,
         midnight - Hour,
         0,
         3,
         180,
         108,
         {{RewardKind::Resource, ResourceType::Food, 200'000},
          {RewardKind::Resource, ResourceType::Peasant, 5'000},
          {RewardKind::Item, ItemId::HeroExpLarge, 2}}},
        {3, 0, 0, 2, 100, 60, {{RewardKind::Item, ItemId::HoaCuong, 2'000}}},
        {4, 0, 0, 2, 200, 140, {{RewardKind::Item, ItemId::HacThach, 100}, {RewardKind::Item, ItemId::Drill, 5}}},
    }};

    constexpr int Lionguard = 2, Dragonfire = 5;
    constexpr int Epic = 4, Legendary = 5;
    // The discount lasts one hour and the offer three. The numbers closing each pack are the old
    // price, the new price, how many were bought and how many may be: 1000, 600, 0 and 2.
    offers.Sets[Lionguard] = {
        .Name = "Lionguard Set",
        .Description = "Heavy plate for the front line.",
        .Note = "The discount ends first; the set stays on offer a little longer.",
        .Priority = 9,
        .SaleOffEndAt = now + Hour,
        .ExpireAt = now + 3 * Hour,
        .Packs = {{{"Four pieces", "Helm, armour, blade and steed.", PiecesOf({19, 20, 21, 22}, Epic), 1000, 600, 0, 2},
                   {"The whole set", "", PiecesOf({19, 20, 21, 22, 23, 24}, Epic), 1800, 1080, 0, 1}}},
    };
    // SaleOffEndAt is left at 0, meaning not set. The first pack costs 2000 either way, while the
    // whole set is 30% off, at 2520 instead of 3600.
    offers.Sets[Dragonfire] = {
        .Name = "Dragonfire Set",
        .Description = "Forged for generals who lead the charge.",
        .Note = "On offer for two days.",
        .Priority = 5,
        .ExpireAt = now + 2 * Day,
        .Packs = {{{"Three pieces", "Helm, armour and blade.", PiecesOf({31, 32, 33}, Legendary), 2000, 2000, 0, 1},
                   {"The whole set", "", PiecesOf({31, 32, 33, 34, 35, 36}, Legendary), 3600, 2520, 0, 1}}},
    };
    // The present moment counts as due, so the chest can be opened at once.
    offers.ChestAt = now;
}

void AddSaleOffEvents(FBEncode& activity, const Role& role)
{
    const SaleOffOffers& offers = role.SaleOffEvents;
    const int64_t restockAt = Calendar::EndOf(Calendar::Day, role.SettledAt);
    // Paired with the bundles by index, so this list must have an entry for each of them.
    constexpr int BundleKeys[] = {39, 40, 41, 42};
    for (std::size_t i = 0; i < offers.Bundles.size(); ++i)
        activity.addObject(BundleKeys[i], SaleOffBundleElement(offers.Bundles[i], restockAt));
    activity.addLong(43, offers.ChestAt);
    std::vector<FBEncode> sets;
    // The map is walked by ascending id, so the sets go out in that order and not by their
    // Priority, which is sent along as a field.
    for (const auto& [id, set] : offers.Sets)
        sets.push_back(SaleOffSetElement(id, set));
    activity.addArrayObject(44, sets);
}

const Rewards& SaleOffChestGoods()
{
    // Built once and kept for the whole run, so the returned reference stays valid.
    static const Rewards goods = {{RewardKind::Resource, ResourceType::Gold, 50'000},
                                  {RewardKind::Resource, ResourceType::Food, 50'000},
                                  {RewardKind::Item, ItemId::HoaCuong, 200}};
    return goods;
}

} // namespace velmor::sandbox
