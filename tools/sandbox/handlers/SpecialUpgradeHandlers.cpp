/*
 * Lets a player bind a random hero effect to a piece of equipment, decide whether to keep it, and
 * raise its level. Roll takes the material and cash and writes its result into the piece's NEXT_
 * fields, with PER_CAN_REVERT set. ConfirmRoll must then copy or drop that result before another
 * roll is allowed. LevelUp works on the bound effect apart from this cycle. The random draws come
 * from a counter in the role, so their order is part of the behaviour.
 */
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/DacCheLevelInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/Pieces.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/SpecialUpgrade.h"
#include "sandbox/world/Treasury.h"
#include "state/models/inventory/Equipment.h"

#include <cstdint>

namespace velmor::sandbox {

namespace {

constexpr int MaxLevel = 10;
constexpr int RollMaterial = 19;
constexpr int PlainSuccessPercent = 80;
constexpr int MaxGrade = 10;
/// Troop size (type 4) tops out one grade lower.
constexpr int CommandType = 4;
constexpr int EffectTypes = 14;

/// The same rolls in the same order for every run of a role, so a test can count on a failure coming.
int Draw(Role& role, int below)
{
    uint32_t state = static_cast<uint32_t>(++role.SpecialRolls) * 2654435761u + 0x9E3779B9u;
    state ^= state >> 15;
    state *= 2246822519u;
    state ^= state >> 13;
    return static_cast<int>(state % static_cast<uint32_t>(below));
}

Piece& BoundPiece(Call& call)
{
    Piece& piece = FindPiece(call.Role, call.Int(0), call.Int(1));
    // Checks the type and that the piece is long enough to have a PER_CAN_REVERT slot, so a
    // shorter piece is refused.
    Require(piece.at(Equipment::ITEM_TYPE) > 0 && piece.size() > Equipment::PER_CAN_REVERT, "That is no piece.");
    return piece;
}

int PriceOf(PriceId id)
{
    return Prices().at(id);
}

// Adds up what the options cost. A random new hero adds nothing, a chosen or a kept one has its
// own price. Keeping hero and type without a guarantee, for example, costs SpecialUpgradeKeepHero
// plus SpecialUpgradeKeepEffect.
int RollCash(bool newHero, bool chosenHero, bool keepType, bool keepValue, bool sure)
{
    using enum PriceId;
    int cash = sure ? PriceOf(SpecialUpgradeWithCash) : 0;
    if (!newHero)
        cash += PriceOf(SpecialUpgradeKeepHero);
    else if (chosenHero)
        cash += PriceOf(SpecialUpgradeNewHero);
    if (keepType)
        cash += PriceOf(keepValue ? SpecialUpgradeFilterValue : SpecialUpgradeKeepEffect);
    return cash;
}

int RandomHero(Role& role, int besides)
{
    std::vector<int> heroes;
    for (const auto& [id, hero] : role.Heroes)
        if (id != besides && HeroInfo::Get(id).Rare != 0)
            heroes.push_back(id);
    // Must come before Draw, which cannot divide by an empty list's size.
    Require(!heroes.empty(), "No other hero can take the effect.");
    return heroes[static_cast<size_t>(Draw(role, static_cast<int>(heroes.size())))];
}

void AfterChange(Call& call)
{
    // Heroes are recalculated only when the second number that names the piece is above 0.
    if (call.Int(1) > 0)
        RefreshHeroes(call.Role);
}

void Roll(Call& call)
{
    Piece& piece = BoundPiece(call);
    const int materialCount = call.Int(2), chosenHero = call.Int(3), cash = call.Int(8);
    const bool keepHero = call.Request.getBoolean(4), keepTypeOnly = call.Request.getBoolean(5),
               keepTypeAndValue = call.Request.getBoolean(6), sure = call.Request.getBoolean(7);
    const bool keepType = keepTypeOnly || keepTypeAndValue;
    const int boundHero = piece.at(Equipment::PER_HERO_ID);
    // A new roll would overwrite the NEXT_ fields that still wait for ConfirmRoll.
    Require(piece.at(Equipment::PER_CAN_REVERT) == 0, "Keep or revert the last roll first.");
    Require(boundHero > 0 || (!keepHero && !keepType), "Nothing is bound yet to be kept.");
    // Keeping the hero and the type alone is allowed, since the grade is still rolled then.
    Require(!(keepHero && keepTypeAndValue), "Everything kept leaves nothing to roll.");
    Require(chosenHero == 0 || (chosenHero != boundHero && call.Role.Heroes.contains(chosenHero)),
            "Choose another of your heroes.");
    Require(cash == RollCash(!keepHero, chosenHero > 0, keepType, keepTypeAndValue, sure), "The price has changed.");
    // The bag's own roll item goes first; without one the roll takes its full material.
    if (materialCount == 0) {
        // A count of 0 asks for the free item, and PayItem takes one of it.
        PayItem(call.Role, ItemId::FreeDacChe, 1);
    } else {
        Require(materialCount == RollMaterial, "A roll takes its full material.");
        PayItem(call.Role, ItemId::DacCheNgan, RollMaterial);
    }
    Pay(call.Role, ResourceType::Cash, cash);

    // A guaranteed roll makes no draw here, so the counter does not move. Otherwise 0 to 79 out of
    // 0 to 99 succeed. Material and cash are spent even when the roll fails.
    const bool success = sure || Draw(call.Role, 100) < PlainSuccessPercent;
    if (success) {
        const int hero = chosenHero > 0 ? chosenHero : keepHero ? boundHero : RandomHero(call.Role, boundHero);
        const int type = keepType ? piece.at(Equipment::PER_EFFECT_ID) : 1 + Draw(call.Role, EffectTypes);
        // Type 4 rolls grades 1 to 9, every other type 1 to 10.
        const int top = type == CommandType ? MaxGrade - 1 : MaxGrade;
        const int grade = keepTypeAndValue ? piece.at(Equipment::PER_EFFECT_VALUE) : 1 + Draw(call.Role, top);
        piece[Equipment::NEXT_PER_HERO_ID] = hero;
        piece[Equipment::NEXT_PER_EFFECT_ID] = type;
        piece[Equipment::NEXT_PER_EFFECT_VALUE] = grade;
        piece[Equipment::PER_CAN_REVERT] = 1;
    }
    call.Reply.addBoolean(0, success);
    AfterChange(call);
}

void ConfirmRoll(Call& call)
{
    Piece& piece = BoundPiece(call);
    const bool keep = call.Request.getBoolean(2);
    Require(piece.at(Equipment::PER_CAN_REVERT) > 0, "No roll waits for a decision.");
    // A first roll on an unbound piece can only be kept.
    Require(keep || piece.at(Equipment::PER_HERO_ID) > 0, "There is no earlier effect to return to.");
    if (keep) {
        piece[Equipment::PER_HERO_ID] = piece.at(Equipment::NEXT_PER_HERO_ID);
        piece[Equipment::PER_EFFECT_ID] = piece.at(Equipment::NEXT_PER_EFFECT_ID);
        piece[Equipment::PER_EFFECT_VALUE] = piece.at(Equipment::NEXT_PER_EFFECT_VALUE);
    }
    // Runs for both answers: clearing PER_CAN_REVERT is what lets the next roll start.
    for (const int index : {Equipment::NEXT_PER_HERO_ID, Equipment::NEXT_PER_EFFECT_ID,
                            Equipment::NEXT_PER_EFFECT_VALUE, Equipment::PER_CAN_REVERT})
        piece[index] = 0;
    AfterChange(call);
}

// The level is passed in rather than read from the piece, so callers can show one that is not
// reached yet.
void ReplyAmounts(Call& call, const Piece& piece, int level)
{
    const int grade = piece.at(Equipment::PER_EFFECT_VALUE);
    call.Reply.addInt(0, BoundAmount(grade, level, true)).addInt(1, BoundAmount(grade, level, false));
}

const Piece& LevelledPiece(Call& call)
{
    const Piece& piece = BoundPiece(call);
    Require(piece.at(Equipment::PER_EFFECT_ID) > 0, "Bind an effect before raising its level.");
    return piece;
}

void ReviewLevelUp(Call& call)
{
    const Piece& piece = LevelledPiece(call);
    // At level 4 this shows level 5; at level 10 it stays at 10.
    ReplyAmounts(call, piece, std::min(piece.at(Equipment::PER_LEVEL) + 1, MaxLevel));
}

void LevelUp(Call& call)
{
    Piece& piece = BoundPiece(call);
    // Called for its check alone, because it returns a const piece and the level has to be
    // written.
    LevelledPiece(call);
    const int level = piece.at(Equipment::PER_LEVEL);
    Require(level < MaxLevel, "The effect is at its highest level.");
    // The price stands in the row of the level being reached.
    PayItem(call.Role, ItemId::TinhSa, DacCheLevelInfo::Get(level + 1).NeedTinhSa);
    piece[Equipment::PER_LEVEL] = level + 1;
    // Shows the step after the new level: going from 4 to 5 replies with level 6, going from 9 to
    // 10 with level 10.
    ReplyAmounts(call, piece, std::min(level + 2, MaxLevel));
    AfterChange(call);
}

} // namespace

HandlerTable SpecialUpgradeHandlers()
{
    return {{Command::DacChe, Roll},
            {Command::DacCheConfirm, ConfirmRoll},
            {Command::DacCheLevelUp, LevelUp},
            {Command::DacCheReviewLevelUp, ReviewLevelUp}};
}

} // namespace velmor::sandbox
