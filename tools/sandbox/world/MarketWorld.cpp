/*
 * Stocks a role's market with fixed listings from invented sellers and one of the role's own, and
 * writes listings out as fields. Invented listings take ids from 5001 upwards, each shared by the
 * listing and its piece. The shorter `ListingFields` works out the attributes and hands over to
 * the longer one, so both write the same layout.
 */
#include "sandbox/world/MarketWorld.h"

#include "data/tables/equipment/ClothesKindInfo.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/Treasury.h"

#include <algorithm>
#include <array>

namespace velmor::sandbox {

namespace {

constexpr int FirstListingId = 5001;
constexpr int Minute = 60;

struct Seller {
    const char* UserId;
    const char* Name;
};

constexpr std::array<Seller, 6> Sellers{{{"seller-1", "Sable Wren"},
                                         {"seller-2", "Old Tamsin"},
                                         {"seller-3", "Iron Oriel"},
                                         {"seller-4", "Juniper Vale"},
                                         {"seller-5", "Marrow Fenn"},
                                         {"seller-6", "Quill <b>of</b> Ashby"}}};

/// A kind's piece of that type: the kinds' sets list their six pieces in type order.
int ClothesOf(int kind, int type)
{
    // `at` throws for a type that the kind's set does not have.
    return ClothesKindInfo::Get(kind).Set.at(static_cast<size_t>(type));
}

} // namespace

void SetUpMarket(Role& role)
{
    const int64_t now = role.SettledAt;
    int id = FirstListingId, count = 0;
    const auto add = [&](int kind, int type, int quality, int level, int price) {
        const Seller& seller = Sellers[static_cast<size_t>(count) % Sellers.size()];
        // Raised after the seller is picked but before the age is worked out, so the first listing
        // has the first seller and is already 37 minutes old. Each later one is 37 minutes older.
        ++count;
        Piece piece = MakePiece(id, ClothesOf(kind, type), quality, level, count % 4);
        role.Market[id++] = {seller.UserId, seller.Name, now - count * 37 * Minute, price, std::move(piece)};
    };
    // Dragonfire fills two pages, its armour alone more than one.
    for (int i = 0; i < 8; ++i)
        add(6, 1, 4 + i % 2, 40 + i, 900 + 50 * i);
    add(6, 0, 5, 50, 2400);
    add(6, 2, 5, 52, 3100);
    add(6, 5, 4, 44, 1500);
    // Kinds 1 to 5 get 2, 3, 1, 2 and 3 types, 11 listings in all. The last, kind 5 and type 2,
    // has quality 1, level 52 and a price of 630.
    for (int kind = 1; kind <= 5; ++kind)
        for (int type = 0; type < kind % 3 + 1; ++type)
            add(kind, type, kind % 5 + 1, 10 * kind + type, 120 * kind + 15 * type);
    // The role's own piece takes the next id of the role's piece counter, unlike the sellers'
    // pieces. The listing itself follows the 22 others as 5023.
    const Listing own{role.UserId, role.Name, now - 3 * Minute * 60, 480,
                      MakePiece(++role.LastPieceId, ClothesOf(2, 2), 3, 24, 1)};
    role.Market[id] = own;
}

FBEncode ListingFields(FBEncode fields, int id, const Listing& listing)
{
    return ListingFields(std::move(fields), id, listing, AttributesOf(listing.Equipment));
}

FBEncode ListingFields(FBEncode fields, int id, const Listing& listing, const std::vector<int>& attributes)
{
    return fields.addInt(1, id)
        .addString(2, listing.OwnerId)
        .addString(3, listing.OwnerName)
        .addLong(4, listing.CreatedAt)
        .addInt(5, listing.Price)
        .addArrayInt(9, listing.Equipment)
        .addArrayInt(10, attributes);
}

int OwnListingCount(const Role& role)
{
    return static_cast<int>(
        std::ranges::count_if(role.Market, [&role](const auto& entry) { return entry.second.OwnerId == role.UserId; }));
}

} // namespace velmor::sandbox
