/*
 * Moves resources, items, gems and equipment in and out of a role. Pay and PayItem go through
 * RequireHeld before they subtract, so a refused payment leaves the balance as it was. Grant hands
 * each reward row to GrantRow and then brings the level up to date. An equipment row passes
 * through both MakePiece overloads: the row form fills gaps, the other lays out the fields.
 */
#include "sandbox/world/Treasury.h"

#include "base/Format.h"
#include "data/ids/RewardKind.h"
#include "data/lookups/Glory.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "sandbox/world/Refusal.h"
#include "state/models/inventory/Equipment.h"

namespace velmor::sandbox {

namespace {

void GrantRow(Role& role, const std::vector<int>& reward)
{
    // A row with fewer than three columns throws here, before anything of it is granted.
    const int id = reward.at(1);
    const int amount = reward.at(2);
    switch (reward.front()) {
    case RewardKind::Resource:
        role.Stock[id] += amount;
        break;
    case RewardKind::Item:
        role.Items[id] += amount;
        break;
    case RewardKind::Gem:
        role.Gems[id] += amount;
        break;
    case RewardKind::Equipment:
        // Raising the counter first gives the map key and the piece's own id the same new value.
        // The third column is the quality here, not a count, so one row makes one piece.
        ++role.LastPieceId;
        role.Bag[role.LastPieceId] = MakePiece(role.LastPieceId, reward);
        break;
    default:
        throw Refusal(Status::NotImplemented, "The sandbox cannot hand out this kind of reward yet.");
    }
}

void RequireHeld(int64_t held, int64_t amount, const std::string& name)
{
    // A negative amount would pass the next check, and subtracting it would raise the balance.
    Require(amount >= 0, "An amount cannot be negative.");
    Require(held >= amount, Format("Not enough {0}.", name), Status::CannotPay);
}

} // namespace

void Pay(Role& role, int resourceType, int64_t amount)
{
    RequireHeld(role.Stock[resourceType], amount, ResourceTypeInfo::Get(resourceType).Name);
    role.Stock[resourceType] -= amount;
}

void PayItem(Role& role, int itemId, int count)
{
    RequireHeld(role.Items[itemId], count, ItemInfo::Get(itemId).Name);
    role.Items[itemId] -= count;
}

void Grant(Role& role, const Rewards& rewards)
{
    for (const std::vector<int>& reward : rewards)
        GrantRow(role, reward);
    // Waits for all rows, since any of them may add glory; the maximum keeps a level from falling.
    role.Level = std::max(role.Level, DataHelper::GloryLevel(role.Amount(ResourceType::Glory)));
}

Piece MakePiece(int id, int clothesId, int quality, int level, int star)
{
    constexpr int LockedSocket = Equipment::OpenSocket - 1;
    Piece piece(Equipment::COUNT);
    piece[Equipment::ID] = id;
    piece[Equipment::ITEM_TYPE] = clothesId;
    piece[Equipment::QUALITY] = quality;
    piece[Equipment::LEVEL] = level;
    piece[Equipment::STAR] = star;
    piece[Equipment::GEM_2] = piece[Equipment::GEM_3] = LockedSocket;
    return piece;
}

Piece MakePiece(int id, const std::vector<int>& reward)
{
    enum Column { Kind, ClothesId, Quality, Level, Star, ColumnCount };
    std::vector<int> row = reward;
    // Pads a short row with zeros and drops extra columns. A row of kind, 5, 2 thus becomes
    // clothes 5 of quality 2 at star 0, its level 0 being raised to 1 below.
    row.resize(ColumnCount);
    return MakePiece(id, row[ClothesId], row[Quality], std::max(row[Level], 1), row[Star]);
}

const std::map<PriceId, int>& Prices()
{
    using enum PriceId;
    static const std::map<PriceId, int> prices = {
        {ResetAccount, 100},
        {RefreshLimitedQuests, 10},
        {RecruitNormal, 30},
        {RecruitNormalTen, 270},
        {RecruitSpecial, 150},
        {RecruitSpecialTen, 1350},
        {ExpandInventory, 20},
        {JackpotSpin, 20},
        {JackpotSpinTen, 180},
        {JackpotRefresh, 10},
        {CreateGuild, 200},
        {SkipWarLockToMove, 5},
        {SkipWarLock, 10},
        {SpecialUpgradeNewHero, 20},
        {SpecialUpgradeKeepHero, 40},
        {SpecialUpgradeKeepEffect, 60},
        {SpecialUpgradeFilterValue, 30},
        {SpecialUpgradeWithCash, 50},
        {RefreshGuildQuests, 20},
        {ChangeSealKingdom, 100},
        {LockFirstSealExtra, 10},
        {LockFurtherSealExtra, 20},
    };
    return prices;
}

} // namespace velmor::sandbox
