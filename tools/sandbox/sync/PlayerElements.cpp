/*
 * Encodes the player's identity, the game state and the price list. GameElement is assembled by
 * helpers that each add one group of fields to the same element, so their keys must not clash.
 * Time limits are judged against SettledAt, the moment up to which the role has been brought, and
 * not against a clock. Many end times are narrowed to int because they travel in int arrays and
 * maps.
 */
#include "data/tables/shop/VipInfo.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/ShopWorld.h"
#include "sandbox/world/StartingKingdom.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"

namespace velmor::sandbox {

namespace {

void AddStock(FBEncode& game, const Role& role)
{
    const std::pair<int, ResourceType> fields[] = {{0, ResourceType::Glory},     {3, ResourceType::Food},
                                                   {4, ResourceType::Gold},      {5, ResourceType::Cash},
                                                   {18, ResourceType::Shield},   {19, ResourceType::Bow},
                                                   {20, ResourceType::Elephant}, {21, ResourceType::Horse},
                                                   {22, ResourceType::Ship},     {45, ResourceType::ArenaCoin}};
    // Resources that need nothing but their amount are written from the table above, so a new one
    // needs just a pair there. Turns are written apart, next to the time they were settled at.
    for (const auto& [key, type] : fields)
        game.addLong(key, role.Amount(type));
    game.addLong(2, role.Amount(ResourceType::Turn)).addLong(8, role.TurnsSettledAt);
}

void AddArmy(FBEncode& game, const Role& role)
{
    std::vector<int64_t> soldiers = ListOf(role.Soldiers);
    // Peasants are kept as a resource and not among the soldiers, so their slot is overwritten in
    // this copy. Without this the client would get whatever the role's array holds there.
    soldiers[SoldierType::Peasant] = role.Amount(ResourceType::Peasant);
    std::vector<int> recruitingEnds;
    for (const Recruitment& recruitment : role.Recruiting)
        recruitingEnds.push_back(static_cast<int>(recruitment.EndsAt));
    game.addInt(7, role.Morale).addArrayLong(17, soldiers).addArrayInt(23, recruitingEnds);
}

void AddResearch(FBEncode& game, const Role& role)
{
    FBEncode::Entries<int> finished;
    // The client gets a map, so each finished research id is sent with the value 1; an unfinished
    // one is simply absent.
    for (const int id : role.Researched)
        finished.emplace_back(id, 1);
    FBEncode::Entries<int> ends;
    for (const auto& [id, endsAt] : role.ResearchEndsAt)
        ends.emplace_back(id, static_cast<int>(endsAt));
    game.addMapInt(26, finished)
        .addMapInt(28, ends)
        .addInt(29, role.ResearchSlots)
        .addArrayInt(30, ListOf(role.LockedFeatures))
        .addMapInt(31, EntriesOf(role.ResearchEffects));
}

void AddVip(FBEncode& game, const Role& role)
{
    constexpr int OutputPercentPerLevel = 5;
    // A VIP term that has run out counts as level 0 for the bonuses, while key 37 still sends the
    // stored level and its end. At level 4 the first four bonuses are 20 and the other four are 4;
    // after the end all eight are 0.
    const int level = role.VipEndsAt > role.SettledAt ? role.VipLevel : 0;
    using enum VipBonusId;
    FBEncode::Entries<int> bonuses;
    for (const VipBonusId id : {Population, Food, Gold, Peasants})
        bonuses.emplace_back(static_cast<int>(id), level * OutputPercentPerLevel);
    for (const VipBonusId id : {SoldierDamage, SoldierHitPoints, BuildTime, ResearchTime})
        bonuses.emplace_back(static_cast<int>(id), level);
    game.addArrayInt(37, {role.VipLevel, VipExpOf(role), static_cast<int>(role.VipEndsAt)}).addMapInt(38, bonuses);
}

void AddLinks(FBEncode& game, const Role& role)
{
    using enum Role::Link;
    // Keys 15 and 48 are the other way round from the rest: they are true while the reward for
    // that link has not been given, whether or not the account is linked.
    game.addBoolean(13, role.Links.contains(Facebook))
        .addBoolean(14, role.Links.contains(Email))
        .addBoolean(49, role.Links.contains(Google))
        .addBoolean(15, !role.RewardedLinks.contains(Facebook))
        .addBoolean(48, !role.RewardedLinks.contains(Google));
}

} // namespace

FBEncode IndexElement(const Role& role)
{
    // Without a guild the name is sent empty and the function as 0, so values left in role.Guild
    // do not reach the client.
    const bool inGuild = role.GuildId > 0;
    return SyncElement(ClientModel::PROP_INDEX)
        .addString(1, role.UserId)
        .addString(2, role.Name)
        .addInt(9, role.Kingdom)
        .addLong(10, role.Amount(ResourceType::Glory))
        .addLong(12, role.ShieldEndsAt)
        .addInt(14, role.TutorialStep)
        .addInt(15, role.GuildId)
        .addInt(16, role.Warlord)
        .addString(17, inGuild ? role.Guild.Own.Name : "")
        .addBoolean(19, role.GotTutorialReward)
        .addInt(21, inGuild ? role.Guild.Func : 0)
        .addInt(23, role.TutorialVersion);
}

// Season and day ends follow from SettledAt, so they move on only when the role is settled past
// them.
FBEncode GameElement(const Role& role)
{
    FBEncode game = SyncElement(ClientModel::PROP_GAME);
    game.addInt(9, Calendar::SeasonAt(role.SettledAt))
        .addInt(10, role.Level)
        .addMapInt(33, EntriesOf(role.Deeds))
        .addLong(42, Calendar::EndOf(Calendar::Season, role.SettledAt))
        .addLong(44, Calendar::EndOf(Calendar::Day, role.SettledAt))
        .addInt(51, role.FreeSkipMinutes);
    AddStock(game, role);
    AddArmy(game, role);
    AddResearch(game, role);
    AddVip(game, role);
    AddLinks(game, role);
    return game;
}

// Prices are the same for all roles. The unused parameter gives this function the signature of the
// other writers, which RoleSync and RoleView keep in one array.
FBEncode PricesElement(const Role&)
{
    FBEncode::Entries<int> prices;
    for (const auto& [id, cash] : Prices())
        prices.emplace_back(static_cast<int>(id), cash);
    return SyncElement(ClientModel::PROP_PRICES).addMapInt(0, prices);
}

} // namespace velmor::sandbox
