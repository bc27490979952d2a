/*
 * Plays out a fight between two sides and encodes it as a script. Battle sets the first standing
 * troops of both sides against each other, round after round, while each Army counts the soldiers
 * left in its slots. Resolve writes the outcome into the fight, and ScriptOf later plays the same
 * fight again to list its turns. Both must reach the same result, so the number and order of dice
 * rolls matter: changing them alters the scripts of stored fights but not their stored outcome.
 */
#include "sandbox/world/BattleScript.h"

#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "state/models/battle/PackTroopParams.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

// Positions in a FightTroop. The first seven must match PackTroopParams, and Damage must equal its
// COUNT, because WithStats appends the two stats right behind that many values.
enum TroopIndex { Hero, Tactic, Soldier, Deployed, Remain, Success, Level, Damage, HitPoints, TroopWidth };

enum TurnKind { TacticKill = 1, TacticEffect, TacticFailed, Exchange, CounterExchange };

// SlotLosses is the first of a run: the loss of slot n goes under key 46 + n. With OwnLosses at 52
// there is room for slots 0 to 5.
enum TurnKey {
    Kind = 0,
    TacticId = 1,
    ActingHero = 2,
    TargetHero = 3,
    TargetSoldier = 4,
    Killed = 5,
    FirstNumber = 34,
    SecondNumber = 35,
    ActingSide = 36,
    ActingSoldier = 37,
    ViewerLosses = 38,
    OpponentLosses = 39,
    SlotLosses = 46,
    OwnLosses = 52,
};

// MakeRival hands out this number and the next as plain literals, so they have to change together.
constexpr int AreaTactic = 22;
constexpr int SacrificeTactic = 24;
/// Past this many exchanges in a round the weaker troop breaks.
constexpr int ExchangesBeforeRout = 6;

/// The same numbers on every platform, unlike the standard distributions.
class Dice {
public:
    // Unsigned arithmetic wraps by definition, and the odd multiplier gives each id a starting
    // state of its own.
    explicit Dice(int seed) : state(static_cast<uint32_t>(seed) * 2654435761u + 0x9E3779B9u) {}

    // Gives 0 to n - 1. The state moves on even when n is 0 or less and the result is 0.
    int Below(int n)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return n > 0 ? static_cast<int>(state % static_cast<uint32_t>(n)) : 0;
    }
    // Both ends are included: Between(5, 15) is 5 plus one of eleven values.
    int Between(int low, int high) { return low + Below(high - low + 1); }

private:
    uint32_t state;
};

// A troop that is too short reads as zeros, so troops without stats or with no values at all can
// be passed in.
int At(const FightTroop& troop, int index)
{
    return index < static_cast<int>(troop.size()) ? troop[static_cast<size_t>(index)] : 0;
}

struct Army {
    // A reference, so the fight must outlive the army. The troops are not changed here; the losses
    // go into Left.
    const std::vector<FightTroop>& Troops;
    std::vector<int> Left;

    explicit Army(const std::vector<FightTroop>& troops) : Troops(troops)
    {
        // Slots that are not fielded get 0 instead of being left out, so an index in Left is also
        // the troop's slot.
        for (const FightTroop& troop : troops)
            Left.push_back(IsFielded(troop) ? At(troop, Deployed) : 0);
    }

    static bool IsFielded(const FightTroop& troop)
    {
        return At(troop, Hero) > 0 && At(troop, Soldier) > 0 && At(troop, Deployed) > 0;
    }
    /// The first slot from `from` that still has soldiers; -1 when none has.
    int NextFrom(int from) const
    {
        for (int slot = std::max(from, 0); slot < static_cast<int>(Left.size()); ++slot) {
            if (Left[static_cast<size_t>(slot)] > 0)
                return slot;
        }
        return -1;
    }
    const FightTroop& Troop(int slot) const { return Troops.at(static_cast<size_t>(slot)); }
    int& LeftIn(int slot) { return Left.at(static_cast<size_t>(slot)); }
};

/// Soldiers that `count` soldiers of the acting troop fell of the target troop in one blow.
int Blow(const FightTroop& actor, int count, const FightTroop& target, int percent)
{
    // Soldier types without a table entry fight without the bonus against the target's type.
    const SoldierInfo* soldier = SoldierInfo::Find(At(actor, Soldier));
    const int extra = soldier ? soldier->ExtraDamageAgainst(At(target, Soldier)) : 0;
    // Worked in 64 bits and rounded down at each division. 300 soldiers of damage 20 at 80 percent
    // make 4800, an extra of 50 raises that to 7200, and at 100 hit points 72 fall.
    const int64_t damage = int64_t{count} * std::max(At(actor, Damage), 1) * percent / 100 * (100 + extra) / 100;
    // At least one soldier falls to every blow. The result can exceed the target's numbers, so the
    // callers cap it.
    return static_cast<int>(std::max<int64_t>(1, damage / std::max(At(target, HitPoints), 1)));
}

// The values only go into the turn's keys and change no losses, but each roll moves the shared
// dice on, so one more or less alters the rest of the fight.
void AddClauseValues(FoughtTurn& turn, int tactic, Dice& dice)
{
    // Every clause value that some tactic's text reads; the text picks its own.
    for (const int key : {6, 7, 8, 10, 12, 19, 20, 25, 26, 29, 30, 31, 33, 53})
        turn.Keys[key] = dice.Between(5, 30);
    turn.Keys[21] = dice.Below(2);
    turn.Keys[22] = dice.Below(2);
    // The roll is made for tactic 16 alone, as the test before it stops the others.
    if (tactic == 16 && dice.Below(3) == 0)
        turn.Keys[27] = 1;
}

// One playing of a fight. Run uses up the soldiers and the dice, so each object serves for a
// single call; the success sets are there to be read after it.
class Battle {
public:
    explicit Battle(const Fight& fight)
        : dice(fight.Id), attacker(fight.Attacker.Troops), defender(fight.Defender.Troops)
    {
    }

    FoughtBattle Run()
    {
        FoughtBattle battle;
        int a = attacker.NextFrom(0);
        int d = defender.NextFrom(0);
        // Clash ends with one of the two troops empty, so a side moves on in every pass. NextFrom
        // starts at the current slot, so the surviving troop stays and meets the next one with the
        // soldiers it has left.
        while (a >= 0 && d >= 0) {
            FoughtRound round{.AtkId = a, .DefId = d};
            Clash(round, a, d);
            round.AttackerWon = defender.LeftIn(d) == 0;
            battle.Rounds.push_back(std::move(round));
            a = attacker.NextFrom(a);
            d = defender.NextFrom(d);
        }
        battle.AttackerLeft = attacker.Left;
        battle.DefenderLeft = defender.Left;
        // Also true when neither side fielded a troop; an attacker without troops loses to any
        // fielded defender.
        battle.AttackerWon = d < 0;
        return battle;
    }

private:
    bool IsOver(int a, int d) { return attacker.LeftIn(a) == 0 || defender.LeftIn(d) == 0; }

    void Clash(FoughtRound& round, int a, int d)
    {
        // Each side opens with its tactic; now and then the defender is quicker.
        const bool defenderFirst = dice.Below(4) == 0;
        // The pair says for the first and the second turn whether the attacker acts: normally
        // true, then false. A troop wiped out by the first tactic does not get to use its own.
        for (const bool attacks : {!defenderFirst, defenderFirst}) {
            if (!IsOver(a, d))
                UseTactic(round, attacks, a, d);
        }
        // The attacker strikes first two times in three, and then the sides alternate.
        bool attacks = dice.Below(3) != 0;
        // Exchanges count from 0, so the seventh is the rout, in which Strike fells all that is
        // left of its target. No clash goes beyond it.
        for (int exchange = 0; !IsOver(a, d); ++exchange, attacks = !attacks)
            Strike(round, attacks, a, d, exchange >= ExchangesBeforeRout);
    }

    // Fills the keys that tactics and exchanges share. The callers still have to set Kind, which
    // Flatten requires.
    FoughtTurn Opening(bool attacks, int a, int d)
    {
        const FightTroop& actor = attacks ? attacker.Troop(a) : defender.Troop(d);
        const FightTroop& target = attacks ? defender.Troop(d) : attacker.Troop(a);
        FoughtTurn turn;
        turn.Keys[ActingHero] = At(actor, Hero);
        turn.Keys[ActingSide] = attacks ? 1 : 0;
        turn.Keys[TargetHero] = At(target, Hero);
        turn.Keys[TargetSoldier] = At(target, Soldier);
        return turn;
    }

    // The flag names the side that loses soldiers, not the one that acts: callers pass !attacks
    // for the target and attacks for the actor's own losses. The cap keeps the slot from falling
    // below 0 and the turn's loss equal to those who really fell.
    void Lose(FoughtTurn& turn, bool attackerSide, int slot, int count)
    {
        Army& army = attackerSide ? attacker : defender;
        count = std::min(count, army.LeftIn(slot));
        army.LeftIn(slot) -= count;
        (attackerSide ? turn.AttackerLoss : turn.DefenderLoss) += count;
    }

    void UseTactic(FoughtRound& round, bool attacks, int a, int d)
    {
        const FightTroop& actor = attacks ? attacker.Troop(a) : defender.Troop(d);
        const int tactic = At(actor, Tactic);
        // A troop without a known tactic leaves no turn in the script and rolls no dice.
        const ChienPhapInfo* info = ChienPhapInfo::Find(tactic);
        if (!info)
            return;
        FoughtTurn turn = Opening(attacks, a, d);
        turn.Keys[TacticId] = tactic;
        // One tactic in five fails. It still shows as a turn but costs no soldiers and does not
        // count as a success.
        if (dice.Below(5) == 0) {
            turn.Keys[Kind] = TacticFailed;
            round.Turns.push_back(std::move(turn));
            return;
        }
        (attacks ? attackerSucceeded : defenderSucceeded).insert(attacks ? a : d);
        const int own = attacks ? a : d, other = attacks ? d : a;
        Army& targets = attacks ? defender : attacker;
        const int count = (attacks ? attacker : defender).LeftIn(own);
        turn.Keys[Kind] =
            info->EffectTarget == 3 && tactic != SacrificeTactic && dice.Below(2) == 0 ? TacticKill : TacticEffect;
        AddClauseValues(turn, tactic, dice);
        if (tactic == AreaTactic) {
            // The flames reach every troop still to come, but leave each of the later ones standing.
            int total = 0;
            // Starts at the troop being fought and goes on to each later one that still has
            // soldiers; NextFrom gives -1 after the last.
            for (int slot = other; slot >= 0; slot = targets.NextFrom(slot + 1)) {
                const int left = targets.LeftIn(slot);
                // A later troop of one soldier has a cap of 0 and is passed over without a key for
                // its slot.
                const int cap = slot == other ? left : left - 1;
                const int loss = std::min(cap, Blow(actor, count, targets.Troop(slot), dice.Between(20, 45)));
                if (loss <= 0)
                    continue;
                targets.LeftIn(slot) -= loss;
                (attacks ? turn.DefenderLoss : turn.AttackerLoss) += loss;
                turn.Keys[SlotLosses + slot] = loss;
                total += loss;
            }
            turn.Keys[Killed] = total;
        } else if (tactic == SacrificeTactic) {
            // Costs the actor 5 to 15 percent of its own soldiers but leaves at least one: 200 at
            // 10 percent lose 20, a single soldier loses none.
            const int loss = std::min(count - 1, std::max(1, count * dice.Between(5, 15) / 100));
            Lose(turn, attacks, own, loss);
            turn.Keys[OwnLosses] = std::max(loss, 0);
            turn.Keys[ActingSoldier] = At(actor, Soldier);
            turn.Keys[Killed] = 0;
        } else {
            // A killing tactic strikes with 50 to 90 percent of the damage, any other with 10 to
            // 35.
            const int percent = turn.Keys[Kind] == TacticKill ? dice.Between(50, 90) : dice.Between(10, 35);
            const int before = turn.DefenderLoss + turn.AttackerLoss;
            Lose(turn, !attacks, other, Blow(actor, count, targets.Troop(other), percent));
            // Counts from the turn's losses and not from the blow, which may have been larger than
            // the troop.
            turn.Keys[Killed] = turn.DefenderLoss + turn.AttackerLoss - before;
        }
        round.Turns.push_back(std::move(turn));
    }

    void Strike(FoughtRound& round, bool attacks, int a, int d, bool rout)
    {
        const int own = attacks ? a : d, other = attacks ? d : a;
        Army& actors = attacks ? attacker : defender;
        Army& targets = attacks ? defender : attacker;
        const FightTroop& actor = actors.Troop(own);
        const FightTroop& target = targets.Troop(other);
        // Taken before any losses, as the blow, the script and the limit on the return blow all
        // need the number that charged.
        const int count = actors.LeftIn(own);

        FoughtTurn turn = Opening(attacks, a, d);
        const SoldierInfo* soldier = SoldierInfo::Find(At(actor, Soldier));
        // The edge only picks the kind of turn shown; Blow works the bonus into the damage by
        // itself.
        const bool hasEdge = soldier && soldier->ExtraDamageAgainst(At(target, Soldier)) > 0;
        turn.Keys[Kind] = hasEdge ? CounterExchange : Exchange;
        turn.Keys[ActingSoldier] = At(actor, Soldier);
        turn.Keys[FirstNumber] = count;
        const int blow = rout ? targets.LeftIn(other) : Blow(actor, count, target, dice.Between(60, 110));
        Lose(turn, !attacks, other, blow);
        turn.Keys[SecondNumber] = attacks ? turn.DefenderLoss : turn.AttackerLoss;
        // The target strikes back, though it never wipes out the troop that charged.
        if (targets.LeftIn(other) > 0 && count > 1) {
            // Struck by those who survived the blow, at 5 to 25 percent. With at least one of the
            // actor's soldiers spared, a clash cannot end with both troops empty.
            const int back = Blow(target, targets.LeftIn(other), actor, dice.Between(5, 25));
            Lose(turn, attacks, own, std::min(back, count - 1));
        }
        round.Turns.push_back(std::move(turn));
    }

    Dice dice;
    Army attacker;
    Army defender;

public:
    // Slots whose tactic worked at least once. A surviving troop uses its tactic again in every
    // clash, and the set takes the repeats.
    std::set<int> attackerSucceeded;
    std::set<int> defenderSucceeded;
};

// Lists the keys in ascending order, each followed by its value: {0: 4, 2: 11} becomes 0, 4, 2,
// 11. The losses of an exchange depend on who looks on, so they are added to a copy and the turn
// stays neutral.
std::vector<int> Flatten(const FoughtTurn& turn, bool viewerAttacks)
{
    std::map<int, int> keys = turn.Keys;
    const int kind = keys.at(Kind);
    if (kind == Exchange || kind == CounterExchange) {
        keys[ViewerLosses] = viewerAttacks ? turn.AttackerLoss : turn.DefenderLoss;
        keys[OpponentLosses] = viewerAttacks ? turn.DefenderLoss : turn.AttackerLoss;
    }
    std::vector<int> flat;
    for (const auto& [key, value] : keys)
        flat.insert(flat.end(), {key, value});
    return flat;
}

FBEncode::Entries<std::vector<int>> SlotsOf(const std::vector<FightTroop>& troops)
{
    FBEncode::Entries<std::vector<int>> slots;
    for (size_t slot = 0; slot < troops.size(); ++slot) {
        FightTroop troop = troops[slot];
        // Brings every slot to full width, so an empty one goes out as zeros.
        troop.resize(TroopWidth);
        slots.emplace_back(static_cast<int>(slot), troop);
    }
    return slots;
}

std::vector<FBEncode> HeroesOf(const FightSide& side)
{
    std::vector<FBEncode> heroes;
    for (const FightHero& hero : side.Heroes)
        heroes.push_back(FBEncode()
                             .addInt(0, hero.Id)
                             .addInt(1, hero.Loyal)
                             .addInt(2, hero.BirthYear)
                             .addLong(3, hero.Exp)
                             .addInt(4, hero.Level)
                             .addInt(20, hero.Power));
    return heroes;
}

FBEncode RewardOf(const FightReward& reward)
{
    FBEncode::Entries<std::vector<int>> resources, heroes;
    // The size before each addition serves as the key, so the rows are numbered from 0.
    for (const auto& [type, amount] : reward.Resources)
        resources.emplace_back(static_cast<int>(resources.size()), std::vector{type, amount});
    for (const FightReward::HeroExp& hero : reward.Heroes)
        heroes.emplace_back(static_cast<int>(heroes.size()),
                            std::vector{hero.HeroId, hero.Gain, 0, static_cast<int>(hero.Before)});
    return FBEncode().addMapArrayInt(10, resources).addMapArrayInt(13, heroes);
}

} // namespace

FBEncode IndexOf(const FightSide& side)
{
    constexpr int FinishedTutorial = 1000;
    // Built in the object returned: the names in it may be long.
    FBEncode index;
    index.addString(1, side.UserId)
        .addString(2, side.Name)
        .addInt(9, side.Kingdom)
        .addLong(10, side.Glory)
        .addInt(14, FinishedTutorial)
        .addInt(15, side.GuildId)
        .addInt(16, side.Warlord)
        .addString(17, side.GuildName);
    return index;
}

FoughtBattle FightOut(const Fight& fight)
{
    return Battle(fight).Run();
}

void Resolve(Fight& fight)
{
    // Kept as an object, unlike in FightOut, because the successes are read from it after the run.
    Battle battle(fight);
    const FoughtBattle fought = battle.Run();
    fight.AttackerWon = fought.AttackerWon;
    const auto write = [](std::vector<FightTroop>& troops, const std::vector<int>& left,
                          const std::set<int>& succeeded) {
        for (size_t slot = 0; slot < troops.size(); ++slot) {
            troops[slot].resize(TroopWidth);
            // Battle reads neither this value nor the next, so a resolved fight still plays out
            // the same when ScriptOf repeats it.
            troops[slot][Remain] = left.at(slot);
            troops[slot][Success] = succeeded.contains(static_cast<int>(slot)) ? 1 : 0;
        }
    };
    write(fight.Attacker.Troops, fought.AttackerLeft, battle.attackerSucceeded);
    write(fight.Defender.Troops, fought.DefenderLeft, battle.defenderSucceeded);
}

FBEncode ScriptOf(const Fight& fight, bool viewerAttacks)
{
    // Played again from the stored troops. The viewer has no part in it and decides only the loss
    // keys of exchanges, key 8 and which reward is shown.
    const FoughtBattle fought = FightOut(fight);
    std::vector<FBEncode> rounds;
    for (const FoughtRound& round : fought.Rounds) {
        FBEncode::Entries<std::vector<int>> turns;
        for (const FoughtTurn& turn : round.Turns)
            turns.emplace_back(static_cast<int>(turns.size()), Flatten(turn, viewerAttacks));
        rounds.push_back(FBEncode()
                             .addInt(0, round.AtkId)
                             .addInt(1, round.DefId)
                             .addInt(2, round.AttackerWon ? 1 : 0)
                             .addMapArrayInt(3, turns));
    }
    return FBEncode()
        .addLong(0, fight.At)
        .addObject(1, IndexOf(fight.Attacker))
        .addObject(2, IndexOf(fight.Defender))
        .addArrayObject(3, HeroesOf(fight.Attacker))
        .addArrayObject(4, HeroesOf(fight.Defender))
        .addMapArrayInt(5, SlotsOf(fight.Attacker.Troops))
        .addMapArrayInt(6, SlotsOf(fight.Defender.Troops))
        .addBoolean(7, fought.AttackerWon)
        .addBoolean(8, viewerAttacks)
        .addInt(9, fight.MapId)
        .addArrayObject(10, rounds)
        .addObject(11, RewardOf(viewerAttacks ? fight.AttackerReward : fight.DefenderReward))
        .addInt(12, fight.Id)
        .addInt(13, fight.Type)
        .addInt(14, static_cast<int>(fight.Defender.Troops.size()))
        .addInt(15, fight.Attacker.Morale)
        .addInt(16, fight.Defender.Morale)
        .addInt(17, 0)
        .addInt(18, 0)
        .addInt(19, fight.Season)
        .addInt(20, fight.Attacker.VipLevel)
        .addInt(21, fight.Defender.VipLevel);
}

} // namespace velmor::sandbox
