/*
 * Answers requests that move gear between a role's bag and a hero's slots, and requests that
 * preview or carry out a rebirth. A piece sits either in the bag under its id or in a hero's slot
 * under its type, and TakeOff and PutOn move it between the two. Preview and rebirth share
 * NextRebirth and ApplyReborn, so both come to the same level and experience. Handlers that change
 * the role call RefreshHeroes after the last change.
 */
#include "data/ids/EquipmentType.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/RebornInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/Treasury.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/heroes/HeroStats.h"

namespace velmor::sandbox {

namespace {

constexpr int MaxReborn = 5;

// The slot is not stored on the piece: it is the Type in the clothes table, and that same number
// is the key in Worn.
int TypeOf(const Piece& piece)
{
    return ClothesInfo::Get(piece.at(Equipment::ITEM_TYPE)).Type;
}

/// A piece leaves the bag as an empty entry, which the client reads as gone.
Piece TakeFromBag(Role& role, int pieceId)
{
    const auto found = role.Bag.find(pieceId);
    Require(found != role.Bag.end() && !found->second.empty(), "That piece is not in your bag.");
    return std::exchange(found->second, {});
}

// An empty slot is left alone, so callers need not check first. Indexing Worn creates an empty
// entry for a slot the hero has not used yet.
void TakeOff(Role& role, Hero& hero, int slot)
{
    Piece& worn = hero.Worn[slot];
    if (worn.empty())
        return;
    // The id is copied out first because the next line empties the piece before the bag key would
    // be worked out.
    const int pieceId = worn.at(Equipment::ID);
    role.Bag[pieceId] = std::exchange(worn, {});
}

// Swaps rather than refuses: a piece already in the slot goes back to the bag first. The new piece
// is held in a local meanwhile, so neither is lost.
void PutOn(Role& role, Hero& hero, int pieceId)
{
    Piece piece = TakeFromBag(role, pieceId);
    const int slot = TypeOf(piece);
    Piece& worn = hero.Worn[slot];
    TakeOff(role, hero, slot);
    worn = std::move(piece);
}

void UseEquipment(Call& call)
{
    const int pieceId = call.Int(0), heroId = call.Int(1);
    const bool remove = call.Request.getBoolean(2);
    Hero& hero = call.Role.GetHero(heroId);
    if (remove) {
        const auto worn = std::ranges::find_if(hero.Worn, [pieceId](const auto& slot) {
            return !slot.second.empty() && slot.second.at(Equipment::ID) == pieceId;
        });
        Require(worn != hero.Worn.end(), "The hero does not wear that piece.");
        TakeOff(call.Role, hero, worn->first);
    } else {
        PutOn(call.Role, hero, pieceId);
    }
    RefreshHeroes(call.Role);
}

// The checks look at the hero as the earlier pieces left him: of two helmets in one request, the
// first fills the slot and the second is refused. Unlike PutOn alone, this never swaps out a worn
// piece.
void FastPutOnEquipment(Call& call)
{
    const std::vector<int> pieceIds = call.Request.getArrayInt(0);
    const int heroId = call.Int(1);
    Hero& hero = call.Role.GetHero(heroId);
    Require(!pieceIds.empty(), "Nothing to put on.");
    for (const int pieceId : pieceIds) {
        const auto found = call.Role.Bag.find(pieceId);
        Require(found != call.Role.Bag.end() && !found->second.empty(), "That piece is not in your bag.");
        const int slot = TypeOf(found->second);
        Require(slot != EquipmentType::Seal, "A seal is not put on with the rest.");
        Require(hero.Worn[slot].empty(), "That slot is taken.");
        PutOn(call.Role, hero, pieceId);
    }
    RefreshHeroes(call.Role);
}

// Seals are not in this list, just as FastPutOnEquipment refuses them; a seal comes off through
// UseEquipment.
void TakeOffAllEquipment(Call& call)
{
    Hero& hero = call.Role.GetHero(call.Int(0));
    for (const int slot : {EquipmentType::Helmet, EquipmentType::Armor, EquipmentType::Weapon, EquipmentType::Riding,
                           EquipmentType::Gloves, EquipmentType::Boots})
        TakeOff(call.Role, hero, slot);
    RefreshHeroes(call.Role);
}

// Rebirths go one step at a time: a hero at 4 may only ask for 5, and one at 5 has none left.
const Hero& NextRebirth(Role& role, int heroId, int next)
{
    const Hero& hero = role.GetHero(heroId);
    Require(hero.Reborn < MaxReborn && next == hero.Reborn + 1, "That is not the hero's next rebirth.");
    return hero;
}

/// The hero starts again with the experience above the level that the rebirth needs.
void ApplyReborn(Hero& hero, int next)
{
    hero.Reborn = next;
    // If the needed level stands at 1000 experience, a hero with 1300 keeps 300. The floor of 0
    // matters to the preview, which also accepts heroes below that level.
    hero.Exp = std::max(0, hero.Exp - HeroExpInfo::Get(RebornInfo::Get(next).NeedLevel).Exp);
    hero.Level = DataHelper::HeroLevelFromExp(hero.Exp);
}

void ReviewReborn(Call& call)
{
    const int heroId = call.Int(0), next = call.Int(1);
    NextRebirth(call.Role, heroId, next);
    // What the hero would become, worked out on a copy of the role.
    Role copy = call.Role;
    // Power is read only after RefreshHeroes has run on the copy, and the real role stays
    // untouched.
    ApplyReborn(copy.GetHero(heroId), next);
    RefreshHeroes(copy);
    const Hero& after = copy.GetHero(heroId);
    call.Reply.addInt(0, after.Level).addInt(1, after.Exp).addInt(2, after.Power());
}

void RebornHero(Call& call)
{
    const int heroId = call.Int(0), next = call.Int(1);
    NextRebirth(call.Role, heroId, next);
    Hero& hero = call.Role.GetHero(heroId);
    const RebornInfo& rebirth = RebornInfo::Get(next);
    // This must come before ApplyReborn, which works the level out anew from the reduced
    // experience.
    Require(hero.Level >= rebirth.NeedLevel, "The hero's level is too low for this rebirth.");
    Pay(call.Role, ResourceType::Gold, rebirth.NeedGold);
    ApplyReborn(hero, next);
    RefreshHeroes(call.Role);
}

} // namespace

HandlerTable HeroDetailHandlers()
{
    return {
        {Command::UseEquipment, UseEquipment},
        {Command::FastPutOnEquipment, FastPutOnEquipment},
        {Command::TakeOffAllEquipment, TakeOffAllEquipment},
        {Command::ReviewReborn, ReviewReborn},
        {Command::RebornHero, RebornHero},
    };
}

} // namespace velmor::sandbox
