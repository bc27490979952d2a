/*
 * Walks a battle script turn by turn and counts the turns that can be shown before the first one
 * that lacks something. For each round it settles whether both troops can be found, then tests the
 * keys of each turn, which depend on the turn's kind and, for tactics with an effect, on the
 * tactic. Ids of heroes, soldiers and tactics are also checked against their tables. A key that
 * the playback newly reads has to be required here too, or a turn without it would still count as
 * readable.
 */
#include "features/battle/playback/ScriptCheck.h"

#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "state/models/fight/FightingScript.h"

#include <initializer_list>

namespace velmor {

namespace {

using Key = CombatTurnPack::Key;
using Kind = CombatTurnPack::TurnKind;

constexpr int AreaTactic = 22;
constexpr int SacrificeTactic = 24;

bool Has(const CombatTurnPack& turn, std::initializer_list<int> keys)
{
    for (const int key : keys) {
        if (!turn.Contains(key))
            return false;
    }
    return true;
}

/// The keys that the text of a tactic's effect reads, by the table of the combat log.
bool HasClause(const CombatTurnPack& turn, int tactic)
{
    // In each case Has comes before the values are read, so the table lookups work on keys known
    // to be present.
    switch (tactic) {
    case 2:
        return Has(turn, {5, 4, 3}) && SoldierInfo::Contains(turn[4]) && HeroInfo::Contains(turn[3]);
    case 3:
        return Has(turn, {6, 8, 10, 12});
    case 5:
        return Has(turn, {20, 7, 31, 33});
    case 6:
    case 12:
        return Has(turn, {19, 6});
    case 8:
        if (!Has(turn, {21, 19, 20, 3}) || !HeroInfo::Contains(turn[3]))
            return false;
        // Below 1, key 21 ends the clause and the four keys above are enough. Otherwise key 22
        // picks the rest: with 21 at 1 and 22 at 0, the turn needs 53, 6 and 30; with 22 at 2 it
        // needs 7 and 31.
        if (turn[21] < 1)
            return true;
        return Has(turn, {22}) && (turn[22] > 0 ? Has(turn, {7, 31}) : Has(turn, {53, 6, 30}));
    case 10:
    case 15:
        // Tactic 15 needs key 29 on top of what tactic 10 needs.
        return Has(turn, {3, 20, 7, 31, 33}) && (tactic == 10 || Has(turn, {29})) && HeroInfo::Contains(turn[3]);
    case 14:
        return Has(turn, {3, 25, 26}) && HeroInfo::Contains(turn[3]);
    case 16:
        // A positive key 27 is enough by itself; when it is absent, zero or negative, keys 29 and
        // 20 must both be there.
        return Has(turn, {3}) && HeroInfo::Contains(turn[3]) &&
               ((turn.Contains(27) && turn[27] > 0) || Has(turn, {29, 20}));
    case 20:
        return Has(turn, {3, 20, 31, 33}) && HeroInfo::Contains(turn[3]);
    case 23:
        return Has(turn, {3, 20, 7}) && HeroInfo::Contains(turn[3]);
    case SacrificeTactic:
        return Has(turn, {3, 52, 37}) && HeroInfo::Contains(turn[3]) && SoldierInfo::Contains(turn[37]);
    default:
        // A tactic without a case here asks for no keys beyond those that IsReadable tests.
        return true;
    }
}

/// Every key that the log line, the effect and the losses of the turn read.
bool IsReadable(const CombatTurnPack& turn)
{
    if (!Has(turn, {Key::Kind, Key::ActingSide, Key::ActingHero}) || !HeroInfo::Contains(turn[Key::ActingHero]))
        return false;
    switch (turn.GetKind()) {
    case Kind::TacticKill:
        if (!Has(turn, {Key::Killed, Key::TargetSoldier, Key::TargetHero}) ||
            !SoldierInfo::Contains(turn[Key::TargetSoldier]) || !HeroInfo::Contains(turn[Key::TargetHero]))
            return false;
        // A kill needs its target's keys and, on top of them, everything a plain tactic effect
        // needs.
        [[fallthrough]];
    case Kind::TacticEffect: {
        if (!Has(turn, {Key::Tactic}) || !ChienPhapInfo::Contains(turn[Key::Tactic]))
            return false;
        const int tactic = turn[Key::Tactic];
        // The losses key depends on the tactic: 24 needs OwnLosses, 22 needs neither key, and the
        // others need Killed.
        const bool lossesKnown =
            tactic == AreaTactic || Has(turn, {tactic == SacrificeTactic ? Key::OwnLosses : Key::Killed});
        return lossesKnown && HasClause(turn, tactic);
    }
    case Kind::TacticWithoutResult:
        return Has(turn, {Key::Tactic}) && ChienPhapInfo::Contains(turn[Key::Tactic]);
    case Kind::Exchange:
    case Kind::OtherExchange:
        return Has(turn, {Key::FirstExchangeNumber, Key::SecondExchangeNumber, Key::ActingSoldier, Key::TargetSoldier,
                          Key::TargetHero, Key::ViewerLosses, Key::OpponentLosses}) &&
               SoldierInfo::Contains(turn[Key::ActingSoldier]) && SoldierInfo::Contains(turn[Key::TargetSoldier]) &&
               HeroInfo::Contains(turn[Key::TargetHero]);
    }
    // A kind without a case is readable with the three keys tested at the top.
    return true;
}

bool HasHero(const SyncArrayObject<HeroModel>& heroes, int heroId)
{
    for (const auto& hero : heroes.OriginalValues()) {
        if (hero->Id() == heroId)
            return true;
    }
    return false;
}

/// Both troops of the round are on their sides, with heroes whose portraits can be shown.
bool CanFight(const FightingScript& script, const RoundScript& round)
{
    // The slot must be tested before GetTroop reads it; the troop's hero is then sought among the
    // heroes of the same side.
    const auto fielded = [](const FightScriptArmyForceParams& forces, const SyncArrayObject<HeroModel>& heroes,
                            int slot) {
        return forces.Contains(slot) && HasHero(heroes, forces.GetTroop(slot)->HeroId());
    };
    return fielded(script.AtkForces(), script.AtkHeroes(), round.AtkId()) &&
           fielded(script.DefForces(), script.DefHeroes(), round.DefId());
}

} // namespace

ScriptReach CheckScript(const FightingScript& script)
{
    ScriptReach reach;
    for (const auto& round : script.Rounds().OriginalValues()) {
        // Settled once for the round but applied at its turns, so a round without turns adds
        // nothing and does not end the walk.
        const bool fights = CanFight(script, *round);
        for (int turn = 0; turn < round->Turns().Count(); ++turn) {
            if (!fights || !round->Turns().Contains(turn) || !IsReadable(*round->Turns()[turn])) {
                // Stops at the first gap, leaving out later turns even if they are readable. With
                // rounds of 3 and 4 turns and a gap at index 1 of the second, Turns is 3 + 1 = 4
                // and Complete is false.
                reach.Complete = false;
                return reach;
            }
            ++reach.Turns;
        }
    }
    return reach;
}

} // namespace velmor
