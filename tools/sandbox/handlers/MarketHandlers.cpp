/*
 * Shows the market, puts pieces up for sale and buys them. Listings live in the role's own Market
 * map, keyed by id, each holding the seller, the time, the price and a copy of the piece. Selling
 * copies a piece from the bag into a listing and empties its place in the bag; buying copies it
 * back under a new piece id and erases the listing. Fetching changes nothing.
 */
#include "data/ids/EquipmentType.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesKindInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/MarketWorld.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/shop/EquipmentMinPrice.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

// Length of the type counts in the reply. Types index it from 0 through at(), so a type of 6 or
// more would throw.
constexpr int TypeCount = 6;

// A piece stores only its item type; the kind and type used for filtering come from that row of
// the table.
const ClothesInfo& ClothesOf(const Listing& listing)
{
    return ClothesInfo::Get(listing.Equipment.at(Equipment::ITEM_TYPE));
}

/// One page of the market, newest first, with the counts of each kind and of each type within the kind asked for.
/// Kind 0 is every kind, and then the type is not filtered.
void FetchMarket(Call& call)
{
    const int kind = call.Int(1), type = call.Int(2), page = call.Int(4), pageSize = call.Int(5);
    Require(page >= 0 && pageSize > 0, "There is no such page.");
    const Role& role = call.Role;
    // Slot 0 of kinds counts every listing and slot k those of kind k, hence the extra place.
    std::vector<int> kinds(static_cast<size_t>(1 + ClothesKindInfo::Count()), 0), types(TypeCount, 0);
    std::vector<std::pair<int, const Listing*>> matching;
    for (const auto& [id, listing] : role.Market) {
        const ClothesInfo& clothes = ClothesOf(listing);
        // Each count is taken before its own filter. Take listings of kind 1 type 0, kind 1 type 2
        // and kind 2 type 2, and a request for kind 1 type 2: kinds begins 3, 2, 1, types is 1, 0,
        // 1, 0, 0, 0, and one listing matches.
        ++kinds[0];
        ++kinds.at(static_cast<size_t>(clothes.Kind));
        if (kind != 0 && clothes.Kind != kind)
            continue;
        ++types.at(static_cast<size_t>(clothes.Type));
        if (kind == 0 || clothes.Type == type)
            matching.emplace_back(id, &listing);
    }
    // Kinds past the last one listed are left out, as a server may.
    while (kinds.size() > 1 && kinds.back() == 0)
        kinds.pop_back();
    // Listings made at the same time keep the map's order, lower id first, so pages do not shuffle
    // between requests.
    std::ranges::stable_sort(matching, std::greater{}, [](const auto& entry) { return entry.second->CreatedAt; });
    std::vector<FBEncode> records;
    // Pages count from 0: page 2 with 10 to a page starts at entry 20. A page past the end gives
    // an empty list, not a refusal. The casts come before the product so that it is not computed
    // in int.
    const auto first = static_cast<size_t>(page) * static_cast<size_t>(pageSize);
    for (size_t i = first; i < matching.size() && i < first + static_cast<size_t>(pageSize); ++i)
        records.push_back(ListingFields({}, matching[i].first, *matching[i].second));
    // The number in field 2 is that of all matches, not of the records on this page.
    call.Reply.addArrayObject(0, records)
        .addArrayInt(1, kinds)
        .addInt(2, static_cast<int>(matching.size()))
        .addArrayInt(3, types);
}

/// The piece leaves the bag for the market, at a price not below the client's own floor.
void AddToMarket(Call& call)
{
    const int equipId = call.Int(0), price = call.Int(1);
    Role& role = call.Role;
    const auto found = role.Bag.find(equipId);
    // A sold piece leaves an empty entry under its id, so the entry has to be checked for content
    // as well.
    Require(found != role.Bag.end() && !found->second.empty(), "This piece is not in your bag.");
    // This refers to the piece inside the bag, so it must be copied into the listing before the
    // entry is emptied.
    const Piece& piece = found->second;
    Require(ClothesInfo::Get(piece.at(Equipment::ITEM_TYPE)).Type != EquipmentType::Seal,
            "Seals cannot be sold on the market.");
    Require(std::ranges::none_of(std::array{Equipment::GEM_1, Equipment::GEM_2, Equipment::GEM_3},
                                 [&piece](int socket) { return piece.at(socket) > 0; }),
            "Take the gems out of this piece first.");
    // The floor is read from the client's model by the same id, after the bag is known to hold the
    // piece.
    const int floor = DataHelper::EquipmentMinPrice(*call.Client().Inventory().Equipments()[equipId]);
    Require(price >= floor, "The price is below this piece's lowest price.");
    Require(OwnListingCount(role) < MaxOwnListings, "You have five pieces on the market already.");
    // The new id is one above the highest in use: 1, 2 and 5 give 6. Once the highest listing is
    // gone its id can come round again, so BuyFromMarket compares the seller and time as well.
    const int id = role.Market.empty() ? 1 : role.Market.rbegin()->first + 1;
    role.Market[id] = {role.UserId, role.Name, call.Now, price, piece};
    found->second = {};
}

/// The listing must be the one the player saw: same seller, time and price.
void BuyFromMarket(Call& call)
{
    const int recordId = call.Int(0), cash = call.Int(2);
    const std::string ownerId = call.String(1);
    const int64_t createdAt = call.Request.getLong(3);
    Role& role = call.Role;
    const auto found = role.Market.find(recordId);
    Require(found != role.Market.end() && found->second.OwnerId == ownerId && found->second.CreatedAt == createdAt,
            "This piece has been sold already.");
    const Listing& listing = found->second;
    Require(listing.OwnerId != role.UserId, "This is your own listing.");
    // The price must match exactly, so the amount paid below is both what the player saw and what
    // the listing asks.
    Require(listing.Price == cash, "The price has changed.");
    Pay(role, ResourceType::Cash, cash);
    Piece piece = listing.Equipment;
    // The piece gets the role's next piece id, written both inside the piece and as its key in the
    // bag. The two have to agree.
    piece[Equipment::ID] = ++role.LastPieceId;
    role.Bag[role.LastPieceId] = std::move(piece);
    // Erasing comes last because listing refers to the entry that goes away here.
    role.Market.erase(found);
}

} // namespace

HandlerTable MarketHandlers()
{
    return {{Command::FetchMarket, FetchMarket},
            {Command::AddToMarket, AddToMarket},
            {Command::BuyFromMarket, BuyFromMarket}};
}

} // namespace velmor::sandbox
