/*
 * Encodes heroes, the inventory and the battle element. HeroOf gives the one layout of a hero,
 * shared by the hero map, by single heroes and by the lists that wars offer. ArmyElement nests one
 * object for each of the arena, the siege and the DovavOzu war, and BattleElement is that same
 * element with the battle records added. RoleSync compares ArmyElement alone to learn whether the
 * army changed, so a field that belongs to the army must be written there to be noticed.
 */
#include "data/ids/EquipmentType.h"
#include "data/tables/heroes/HeroInfo.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/BattleWorld.h"
#include "sandbox/world/HeroLearning.h"
#include "sandbox/world/Progress.h"
#include "state/models/ClientModel.h"

namespace velmor::sandbox {

namespace {

// A worn piece takes two keys, one for the piece and one for its attributes, each found by adding
// the slot to a base. Slot 3 uses 13 and 29.
constexpr int FirstSlotKey = 10;
constexpr int FirstSlotAttributesKey = 26;
constexpr int SealKey = 33;
constexpr int SealAttributesKey = 34;

FBEncode HeroOf(int id, const Hero& hero, int title)
{
    const HeroInfo& info = HeroInfo::Get(id);
    FBEncode fields = MapElement(id);
    // Loyalty falls back to the hero table's value while the hero has none of its own. Power is
    // worked out here at each call, and the end of the hero's task is narrowed to an int to fit
    // the int array.
    fields.addInt(0, id)
        .addInt(1, hero.Loyal.value_or(info.Loyal))
        .addInt(2, hero.BirthYear)
        .addLong(3, hero.Exp)
        .addInt(4, hero.Level)
        .addInt(5, hero.Reborn)
        .addArrayInt(6, SkillArray(hero, id))
        .addArrayInt(7, TacticsArray(hero, id, false))
        .addArrayInt(8, TacticsArray(hero, id, true))
        .addArrayInt(9, {hero.Does.Id, static_cast<int>(hero.Does.EndsAt), hero.Does.Castle})
        .addInt(20, hero.Power())
        .addArrayInt(21, hero.Attributes)
        .addInt(22, title)
        .addArrayInt(25, {hero.Holds.Func, hero.Holds.Castle, 0, hero.Holds.Proficiency, 0});
    for (const auto& [slot, piece] : hero.Worn) {
        // The seal's keys lie apart from the six slots'.
        const bool seal = slot == EquipmentType::Seal;
        fields.addArrayInt(seal ? SealKey : FirstSlotKey + slot, piece)
            .addArrayInt(seal ? SealAttributesKey : FirstSlotAttributesKey + slot, AttributesOf(piece));
    }
    return fields;
}

/// The heroes that the player brings to a war, which its camp offers.
std::vector<FBEncode> WarHeroesOf(const Role& role)
{
    std::vector<FBEncode> heroes;
    // An unset WarHeroIds means that no choice was made and every hero goes; a set that is present
    // but empty sends none. Titles are left at 0 in these lists.
    for (const auto& [id, hero] : role.Heroes)
        if (!role.WarHeroIds || role.WarHeroIds->contains(id))
            heroes.push_back(HeroOf(id, hero, 0));
    return heroes;
}

} // namespace

FBEncode HeroElement(int id, const Hero& hero)
{
    // Only heroes who have just joined are sent alone, and they hold no title yet.
    return HeroOf(id, hero, 0);
}

FBEncode HeroesElement(const Role& role)
{
    std::vector<FBEncode> heroes;
    std::map<int, int> titleOf;
    // Turns the title-to-holder map round, so that each hero's title can be looked up. A holder of
    // 0 or less is a vacant title: with title 1 held by hero 7 and title 2 by 0, only hero 7 gets
    // an entry. If one hero held two titles, the higher id would win, as the map is walked in
    // ascending order.
    for (const auto& [title, holder] : role.Titles)
        if (holder > 0)
            titleOf[holder] = title;
    for (const auto& [id, hero] : role.Heroes)
        heroes.push_back(HeroOf(id, hero, titleOf.contains(id) ? titleOf[id] : 0));
    // Retired heroes are sent as removals, so that the client drops them. One who is back in
    // Heroes is skipped, or the same element would both list and remove that id.
    for (const int id : role.RetiredHeroes)
        if (!role.Heroes.contains(id))
            heroes.push_back(MapElement(id, SyncMapHeader::REMOVE));
    return SyncElement(ClientModel::PROP_HEROES)
        .addArrayObject(0, heroes)
        .addMapInt(1, EntriesOf(role.Titles))
        .addInt(3, role.Warlord);
}

FBEncode InventoryElement(const Role& role)
{
    constexpr int BagSize = 60;
    // A kind without an entry in BagSizes has the default size of 60.
    const auto size = [&role](int kind) { return role.BagSizes.contains(kind) ? role.BagSizes.at(kind) : BagSize; };
    FBEncode::Entries<std::vector<int>> attributes;
    // Each piece in the bag gets an entry here, so keys 1 and 20 hold the same ids. An empty piece
    // gets an empty array and AttributesOf is not called for it.
    for (const auto& [id, piece] : role.Bag)
        attributes.emplace_back(id, piece.empty() ? std::vector<int>() : AttributesOf(piece));
    return SyncElement(ClientModel::PROP_INVENTORY)
        .addMapInt(0, EntriesOf(role.Items))
        .addMapArrayInt(1, EntriesOf(role.Bag))
        .addMapInt(2, EntriesOf(role.Gems))
        .addInt(3, size(11))
        .addInt(4, size(35))
        .addInt(5, size(37))
        .addMapArrayInt(20, attributes);
}

namespace {

/// The player's own arena state, key 30 of the battle element.
FBEncode ArenaElement(const ArenaRole& arena, const std::vector<FBEncode>& warHeroes)
{
    // Each vote takes two neighbouring keys, the team here and its number one above: slot 1 writes
    // 14 and 15. Three slots are listed, so Votes may hold at most three; a fourth needs a key
    // here first.
    constexpr int VoteTeamKeys[] = {12, 14, 16};
    FBEncode element = FBEncode()
                           .addMapArrayInt(0, EntriesOf(arena.Force))
                           .addArrayObject(1, warHeroes)
                           .addInt(2, arena.LightChampionships)
                           .addInt(3, arena.MiddleChampionships)
                           .addInt(4, arena.DailyVote)
                           .addInt(6, arena.CoinsFromFighting)
                           .addInt(7, arena.CoinsFromVote)
                           .addInt(9, arena.ArenaId)
                           .addMapInt(11, EntriesOf(arena.BoughtToday));
    for (size_t slot = 0; slot < arena.Votes.size(); ++slot)
        element.addString(VoteTeamKeys[slot], arena.Votes[slot].first)
            .addInt(VoteTeamKeys[slot] + 1, arena.Votes[slot].second);
    const ArenaSeason& season = arena.Season;
    return element.addArrayLong(19, {season.StopRegisterAt, season.StartTime[ArenaFinal]});
}

} // namespace

FBEncode BattleElement(const Role& role)
{
    // The records are added to a finished army element, so the two share one key space and must
    // not use the same keys.
    FBEncode battle = ArmyElement(role);
    return AddBattleRecords(battle, role);
}

namespace {

/// The player's state in the siege, as `TDCModel` reads it.
FBEncode CoLoaDataOf(const Role& role, const std::vector<FBEncode>& warHeroes)
{
    // The times under key 11 come from the role's Siege, while the other fields come from the
    // player's own CoLoa state and the hero list.
    const SiegePlayer& player = role.CoLoa;
    return FBEncode()
        .addMapArrayInt(0, EntriesOf(player.Force))
        .addInt(1, player.Merit)
        .addInt(2, player.Strong)
        .addLong(3, player.LockTo)
        .addInt(4, player.Position)
        .addArrayObject(5, warHeroes)
        .addMapInt(6, EntriesOf(player.ResBought))
        .addInt(7, player.RoomId)
        .addMapInt(8, EntriesOf(player.DelayItems))
        .addMapInt(9, EntriesOf(player.CashBought))
        .addArrayLong(11, {role.Siege.StartAt, role.Siege.EndAt})
        .addInt(12, player.PeakMerit)
        .addMapInt(15, EntriesOf(player.Items))
        .addLong(19, player.DiedAt)
        .addInt(21, player.MaxStrong);
}

} // namespace

FBEncode ArmyElement(const Role& role)
{
    // Encoded once and used four times: under key 18 and inside the arena, siege and DovavOzu
    // objects.
    const std::vector<FBEncode> warHeroes = WarHeroesOf(role);
    FBEncode army = SyncElement(ClientModel::PROP_BATTLE)
                        .addMapArrayInt(0, EntriesOf(role.Defence))
                        .addInt(1, role.Bases)
                        .addArrayInt(4, ListOf(role.SoldierLevels))
                        .addArrayInt(6, ListOf(role.SoldierDamage))
                        .addArrayInt(7, ListOf(role.SoldierHitPoints))
                        .addMapArrayInt(12, EntriesOf(role.WarRooms.GuildWarForce))
                        .addArrayObject(18, warHeroes)
                        .addObject(30, ArenaElement(role.Arena, warHeroes))
                        .addObject(32, CoLoaDataOf(role, warHeroes));
    // The DovavOzu war's own element gathers its force, the map's values and the purse's.
    FBEncode dovavOzu =
        FBEncode().addMapArrayInt(0, EntriesOf(role.WarRooms.DovavOzuForce)).addArrayObject(5, warHeroes);
    // Both calls write to the army and to the DovavOzu object, so that object is nested under key
    // 27 only after both have filled it.
    AddWarMapValues(army, role, dovavOzu);
    AddWarPurses(army, role, dovavOzu);
    return army.addObject(27, dovavOzu);
}

} // namespace velmor::sandbox
