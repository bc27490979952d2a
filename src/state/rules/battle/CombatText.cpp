/*
 * Writes a battle script's turns as coloured sentences for the battle report. CombatTurnText picks
 * a turn, chooses the colours by who acts and lets a Narrator build the sentence that fits the
 * kind of turn. Linking words are drawn at random from comma-separated lists, which are split once
 * and kept in a cache shared by all calls. For a tactic, CPDmgEffectText fills the tactic's own
 * design text with numbers and names from the turn. The order of the random draws and of the
 * Format arguments both shape the result.
 */
#include "state/rules/battle/CombatText.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Random.h"
#include "framework/ui/StringHelper.h"
#include "state/models/fight/FightingScript.h"

#include <map>

namespace velmor::DataHelper {

namespace {

using Key = CombatTurnPack::Key;
using TurnKind = CombatTurnPack::TurnKind;

// Hex colours without the leading #, which Colored adds.
struct LineColors {
    const char* line;
    const char* actor;
    const char* target;
};

constexpr const char* ViewerHeroColor = "00B050FF";
constexpr const char* EnemyHeroColor = "C00000FF";
constexpr const char* ExchangeColor = "FFFF99FF";
// The hero colours swap places between the two sets, so the viewer's hero stays green and the
// enemy's red whoever acts.
constexpr LineColors ViewerActsColors{"7ED044FF", ViewerHeroColor, EnemyHeroColor};
constexpr LineColors EnemyActsColors{"DA9694FF", EnemyHeroColor, ViewerHeroColor};

/// The design texts keep a place before some hero names, which stays empty.
constexpr const char* NoPrefix = "";

/// The tactics whose effect text takes arguments.
enum Tactic {
    // These values are compared with the id of a ChienPhapInfo row, so they must follow that table
    // and cannot be renumbered here.
    DoubleStrike = 2,
    WarCry = 3,
    BreakTheLine = 5,
    ShieldWall = 6,
    Duel = 8,
    Encircle = 10,
    LastStand = 12,
    SpreadRumours = 14,
    MazeOfBanners = 15,
    Pitfalls = 16,
    SmokeScreen = 20,
    CutSupplies = 23,
    ScorchedEarth = 24,
};

/// The keys of a turn that choose between a tactic's two texts.
enum OutcomeKey { DuelAccepted = 21, DuelWon = 22, TargetHalted = 27 };

// Filled list by list on first use. A list that has been split hides later changes to the client
// text until CleanStringPatterns is called.
std::map<Text, std::vector<std::string>> patterns;

const std::string& StringPattern(Text wordList, Random& random)
{
    std::vector<std::string>& words = patterns[wordList];
    if (words.empty())
        words = Split(TextData::getClientText(wordList), ",");
    // Each call makes one draw, even from a list of one word, so the number of draws does not
    // depend on the texts. The reference points into the cache and dies when that is cleared; Word
    // therefore returns a copy.
    return words.at(random.Range(0, static_cast<int>(words.size())));
}

const std::string& HeroName(const CombatTurnPack& turn, Key key)
{
    return HeroInfo::Get(turn[key]).Name;
}

const std::string& SoldierName(const CombatTurnPack& turn, Key key)
{
    return SoldierInfo::Get(turn[key]).Name;
}

std::string Amount(const CombatTurnPack& turn, Key key)
{
    return StringHelper::FormatNumber(turn[key]);
}

std::string Colored(std::string_view color, std::string_view text)
{
    // Calls may nest: a hero's name is coloured inside a coloured line, and the line's colour
    // resumes after the inner closing tag.
    return Format("<color=#{0}>{1}</color>", color, text);
}

// Chooses between three endings. Key 21 below 1 means the duel was not accepted, and key 22 is
// then not read. With key 21 at 1, key 22 decides: above 0 the clause goes on about the target,
// otherwise about the acting hero.
std::string DuelText(const CombatTurnPack& turn, const ChienPhapInfo& duel, std::string_view actorColor,
                     std::string_view targetColor)
{
    const std::string& target = HeroName(turn, Key::TargetHero);
    if (turn[DuelAccepted] < 1)
        return Format(duel.Effect, turn[19], targetColor, NoPrefix, target, turn[20]);
    if (turn[DuelWon] > 0)
        return Format(duel.EffectSpecial, turn[19], targetColor, NoPrefix, target, targetColor, target, turn[20],
                      turn[7], turn[31]);
    // Fills the same nine places as the branch above, so one design text serves both. Only the
    // last five differ: the other hero's colour and name, and keys 53, 6 and 30 in place of 20, 7
    // and 31.
    return Format(duel.EffectSpecial, turn[19], targetColor, NoPrefix, target, actorColor,
                  HeroName(turn, Key::ActingHero), turn[53], turn[6], turn[30]);
}

/// Tells one turn. Each word is drawn in a statement of its own, to fix the order of the draws.
class Narrator {
public:
    Narrator(const CombatTurnPack& turn, const LineColors& colors, Random& random)
        : turn(turn), colors(colors), random(random)
    {
    }

    std::string TacticKill() const
    {
        // The opening draws a word too, so it has to stay ahead of the other two. Moving any of
        // these lines changes the sentence that a given random sequence produces.
        const std::string opening = TacticOpening();
        const std::string kills = Word(Text::CombatWordsTacticKills);
        const std::string ledBy = Word(Text::CombatWordsTacticTarget);
        return Colored(colors.line, Format("{0}, {1} {2} {3} {4} {5} {6}", opening, kills, Amount(turn, Key::Killed),
                                           SoldierName(turn, Key::TargetSoldier), ledBy, Target(), Clause()));
    }

    // Only the opening draws a word, so the order in which the arguments are evaluated does not
    // matter.
    std::string TacticEffect() const { return Colored(colors.line, Format("{0} {1}", TacticOpening(), Clause())); }

    std::string TacticWithoutResult() const
    {
        // Kept out of the call below, since C++ does not fix the order in which arguments are
        // evaluated and both would draw.
        const std::string opening = TacticOpening();
        return Colored(colors.line, Format("{0}, {1}", opening, Word(Text::CombatWordsTacticFails)));
    }

    std::string Exchange(Text clashWords) const
    {
        const std::string leads = Word(Text::CombatWordsMeleeLeads);
        const std::string clash = Word(clashWords);
        const std::string ledBy = Word(Text::CombatWordsMeleeTarget);
        // The line has one colour whichever side acts; only the hero names show the sides.
        return Colored(ExchangeColor,
                       Format("{0} {1} {2} {3} {4} {5} {6} {7} {8}.", Actor(), leads,
                              Amount(turn, Key::FirstExchangeNumber), SoldierName(turn, Key::ActingSoldier), clash,
                              Amount(turn, Key::SecondExchangeNumber), SoldierName(turn, Key::TargetSoldier), ledBy,
                              Target()));
    }

private:
    std::string Word(Text wordList) const { return StringPattern(wordList, random); }
    std::string Actor() const { return Colored(colors.actor, HeroName(turn, Key::ActingHero)); }
    std::string Target() const { return Colored(colors.target, HeroName(turn, Key::TargetHero)); }
    std::string Clause() const { return CPDmgEffectText(turn, turn[Key::Tactic], colors.actor, colors.target); }

    std::string TacticOpening() const
    {
        return Format("{0} {1} {2}", Actor(), Word(Text::CombatWordsUseTactic),
                      ChienPhapInfo::Get(turn[Key::Tactic]).Name);
    }

    // References, not copies: a Narrator must not outlive the turn or the random source it was
    // given.
    const CombatTurnPack& turn;
    const LineColors& colors;
    Random& random;
};

} // namespace

std::string CombatTurnText(const FightingScript& fightingScript, int round, int turn, Random& random)
{
    // Neither index is checked here, so the caller must pass a round and a turn that the script
    // has.
    const CombatTurnPack& pack = *fightingScript.Rounds()[round]->Turns()[turn];
    const Narrator narrator(pack, fightingScript.ViewerActs(pack) ? ViewerActsColors : EnemyActsColors, random);
    switch (pack.GetKind()) {
    case TurnKind::TacticKill:
        return narrator.TacticKill();
    case TurnKind::TacticEffect:
        return narrator.TacticEffect();
    case TurnKind::TacticWithoutResult:
        return narrator.TacticWithoutResult();
    case TurnKind::Exchange:
        return narrator.Exchange(Text::CombatWordsMeleeMeets);
    case TurnKind::OtherExchange:
        return narrator.Exchange(Text::CombatWordsMeleeCharges);
    }
    // A kind that the switch does not handle gives an empty text.
    return {};
}

// A numbered key is a value of the clause: only the tactic's design text says what it measures.
std::string CPDmgEffectText(const CombatTurnPack& turn, int cpId, std::string_view actorColor,
                            std::string_view targetColor)
{
    const ChienPhapInfo& tactic = ChienPhapInfo::Get(cpId);
    const std::string& effect = tactic.Effect;
    // Looked up only when called, so tactics whose text names no target never need a valid target
    // hero in the turn.
    const auto target = [&] { return HeroName(turn, Key::TargetHero); };
    switch (cpId) {
    case DoubleStrike:
        return Format(effect, Amount(turn, Key::Killed), SoldierName(turn, Key::TargetSoldier), targetColor, NoPrefix,
                      target());
    case WarCry:
        return Format(effect, turn[6], turn[8], turn[10], turn[12]);
    case BreakTheLine:
        return Format(effect, turn[20], turn[7], turn[31], turn[33]);
    case ShieldWall:
        return Format(effect, turn[19], turn[6]);
    case Duel:
        return DuelText(turn, tactic, actorColor, targetColor);
    case Encircle:
        return Format(effect, targetColor, NoPrefix, target(), turn[20], turn[7], turn[31], turn[33]);
    case LastStand:
        return Format(effect, turn[6], turn[19]);
    case SpreadRumours:
        return Format(effect, targetColor, target(), turn[25], turn[26]);
    case MazeOfBanners:
        return Format(effect, targetColor, target(), turn[20], turn[7], turn[31], turn[33], turn[29]);
    case Pitfalls:
        // With key 27 at 1 the special text is used, which takes no numbers; at 0 the usual text
        // gets keys 29 and 20.
        if (turn.Get(TargetHalted) > 0)
            return Format(tactic.EffectSpecial, targetColor, target());
        return Format(effect, targetColor, target(), turn[29], turn[20]);
    case SmokeScreen:
        return Format(effect, targetColor, target(), turn[20], turn[31], turn[33]);
    case CutSupplies:
        return Format(effect, targetColor, target(), turn[20], turn[7]);
    case ScorchedEarth:
        return Format(effect, targetColor, target(), actorColor, HeroName(turn, Key::ActingHero),
                      Amount(turn, Key::OwnLosses), SoldierName(turn, Key::ActingSoldier));
    default:
        // Returned unformatted: a tactic whose text has places to fill needs a case above, or the
        // places show as written.
        return effect;
    }
}

// Call this when the client texts change. The next draw from each list splits it again.
void CleanStringPatterns()
{
    patterns.clear();
}

} // namespace velmor::DataHelper
