/*
 * Checks the sentences built from the number-coded turns of a fight. Turn completes a few chosen
 * values to a full list of keys and values, Line wraps that list in a synced FightingScript and
 * asks for the text, and First supplies the expected word from the word lists. Tables and cached
 * patterns outlive a test, so the fixture prepares them again for each one. The last test leaves
 * the texts aside and checks what a script says about the winner and the revealed defenders.
 */
#include "state/rules/battle/CombatText.h"
#include "base/Strings.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Random.h"
#include "framework/sync/SyncData.h"
#include "state/models/fight/FightingScript.h"
#include "support/SampleRealm.h"

#include <gtest/gtest.h>

namespace velmor {

namespace {

using Values = std::map<int, int>;

constexpr int Ann = 901, Bo = 902, Pikes = 903, Bows = 904;

// Range gives back its lower bound, so the word picked from a list is predictable and matches what
// First returns.
class FirstWord : public Random {
public:
    FirstWord() : Random(0) {}
    int Range(int min, int) override { return min; }
};

template <class Table>
Table Named(int id, const char* name)
{
    Table row;
    row.id = id;
    row.Name = name;
    return row;
}

std::string First(Text wordList)
{
    return Split(TextData::getClientText(wordList), ",").front();
}

class CombatText : public testing::Test {
protected:
    // The realm member is already built when this body runs, so the rows go in on top of its
    // tables. Patterns are cleaned because an earlier test may have left those of another
    // language.
    CombatText()
    {
        DataHelper::CleanStringPatterns();
        HeroInfo::Add(Named<HeroInfo>(Ann, "Ann"));
        HeroInfo::Add(Named<HeroInfo>(Bo, "Bo"));
        SoldierInfo::Add(Named<SoldierInfo>(Pikes, "pikes"));
        SoldierInfo::Add(Named<SoldierInfo>(Bows, "bows"));
        ChienPhapInfo::Clear();
        for (int id = 1; id <= 24; ++id) {
            auto tactic = Named<ChienPhapInfo>(id, "Feint");
            tactic.Effect = id == 1 ? "well." : "{0} {1} {2} {3} {4} {5} {6} {7} {8}";
            tactic.EffectSpecial = "special " + tactic.Effect;
            ChienPhapInfo::Add(tactic);
        }
    }

    /// Ann acts on Bo. Every other key holds its own number, which shows where a text took a value from.
    static std::vector<int> Turn(Values values)
    {
        // insert keeps a key that is already there, so the order decides: the caller's values win,
        // then these names, then the fillers. Turn({{0, 2}}) keeps 2 at key 0, gets Ann at key 2
        // and 6 at key 6.
        values.insert({{1, 1}, {2, Ann}, {3, Bo}, {4, Bows}, {5, 12300}, {37, Pikes}});
        for (int key = 0; key <= 53; ++key)
            values.insert({key, key});
        std::vector<int> flat;
        for (const auto& [key, value] : values)
            flat.insert(flat.end(), {key, value});
        return flat;
    }

    std::string Line(const std::vector<int>& turn, bool viewerAttacks = true)
    {
        FightingScript script;
        script.Sync(MsgDecode(
            FBEncode().addBoolean(8, viewerAttacks).addArrayObject(10, {FBEncode().addMapArrayInt(3, {{0, turn}})})));
        return DataHelper::CombatTurnText(script, 0, 0, random);
    }

    SampleRealm realm;
    FirstWord random;
};

TEST_F(CombatText, TellsEachKindOfTurn)
{
    const std::string ann = "<color=#00B050FF>Ann</color> ";
    const std::string bo = "<color=#C00000FF>Bo</color>";
    const std::string opening = "<color=#7ED044FF>" + ann + First(Text::CombatWordsUseTactic) + " Feint";
    // The counts 34 and 35 are fillers, so they show which keys the text reads; the troop names
    // come from keys 37 and 4. Kinds 4 and 5 differ just in the clash word.
    const auto exchange = [&](Text clash) {
        return "<color=#FFFF99FF>" + ann + First(Text::CombatWordsMeleeLeads) + " 34 pikes " + First(clash) +
               " 35 bows " + First(Text::CombatWordsMeleeTarget) + " " + bo + ".</color>";
    };

    EXPECT_EQ(Line(Turn({{0, 1}})), opening + ", " + First(Text::CombatWordsTacticKills) + " 12.3k bows " +
                                        First(Text::CombatWordsTacticTarget) + " " + bo + " well.</color>");
    EXPECT_EQ(Line(Turn({{0, 2}})), opening + " well.</color>");
    EXPECT_EQ(Line(Turn({{0, 3}})), opening + ", " + First(Text::CombatWordsTacticFails) + "</color>");
    EXPECT_EQ(Line(Turn({{0, 4}})), exchange(Text::CombatWordsMeleeMeets));
    EXPECT_EQ(Line(Turn({{0, 5}})), exchange(Text::CombatWordsMeleeCharges));
    EXPECT_EQ(Line(Turn({{0, 6}})), "");
}

TEST_F(CombatText, ColorsFollowTheViewerNotTheAttacker)
{
    for (const bool attackerActs : {false, true})
        for (const bool viewerAttacks : {false, true}) {
            // Key 36 tells whether the attacker acts. When that equals viewerAttacks, the viewer's
            // own side is acting and gets the green pair; a defending viewer sees green when the
            // defender acts.
            const std::string line = Line(Turn({{0, 2}, {36, attackerActs}}), viewerAttacks);
            EXPECT_TRUE(line.starts_with(attackerActs == viewerAttacks ? "<color=#7ED044FF><color=#00B050FF>"
                                                                       : "<color=#DA9694FF><color=#C00000FF>"))
                << line;
        }
}

TEST_F(CombatText, EachTacticGivesItsTextTheRightValues)
{
    // Most numbers equal their key, so "20 7 31 33" means that those four keys fill the
    // placeholders in that order. A zero can switch the wording: tactic 8 uses its special text
    // unless key 21 is 0, and key 22 at 0 gives it other arguments.
    const struct {
        int tactic;
        Values outcome;
        std::string arguments;
    } cases[] = {
        {2, {}, "12.3k bows T  Bo"},
        {3, {}, "6 8 10 12"},
        {5, {}, "20 7 31 33"},
        {6, {}, "19 6"},
        {8, {{21, 0}}, "19 T  Bo 20"},
        {8, {}, "special 19 T  Bo T Bo 20 7 31"},
        {8, {{22, 0}}, "special 19 T  Bo A Ann 53 6 30"},
        {10, {}, "T  Bo 20 7 31 33"},
        {12, {}, "6 19"},
        {14, {}, "T Bo 25 26"},
        {15, {}, "T Bo 20 7 31 33 29"},
        {16, {}, "special T Bo"},
        {16, {{27, 0}}, "T Bo 29 20"},
        {20, {}, "T Bo 20 31 33"},
        {22, {}, "{0}"},
        {23, {}, "T Bo 20 7"},
        {24, {}, "T Bo A Ann 52 pikes"},
    };
    for (const auto& [tactic, outcome, arguments] : cases) {
        CombatTurnPack turn;
        turn.Sync(MsgValue(Turn(outcome)));
        // Cuts at the first unfilled placeholder after a space. Tactic 22 fills none, so its
        // leading {0} remains. If nothing is left unfilled, find gives npos and the whole clause
        // is compared.
        const std::string clause = DataHelper::CPDmgEffectText(turn, tactic, "A", "T");
        // Placeholders without an argument stay as they are.
        EXPECT_EQ(clause.substr(0, clause.find(" {")), arguments) << "tactic " << tactic;
    }
}

TEST_F(CombatText, AnIncompleteTurnThrowsRatherThanInventValues)
{
    EXPECT_ANY_THROW(Line({0, 4, 2, Ann, 36, 1}));
    EXPECT_ANY_THROW(Line(Turn({{0, 2}, {2, 99999}})));
}

TEST_F(CombatText, UsesTheNewLanguageOnceThePatternsAreCleaned)
{
    const auto turn = Turn({{0, 3}, {2, 1}});
    // Read before the language changes, because First looks the word up in the current one.
    const std::string english = First(Text::CombatWordsTacticFails);
    ASSERT_NE(Line(turn).find(english), std::string::npos);

    const SampleRealm vietnamese(UILanguage::VN);
    DataHelper::CleanStringPatterns();
    EXPECT_EQ(Line(turn).find(english), std::string::npos);
}

TEST(FightingScript, OnlyALosingAttackerMissesTheLastDefenders)
{
    const struct {
        bool attackerWon, viewerAttacks, viewerWon;
        int lastRevealed;
    } cases[] = {{false, true, false, 2}, {true, true, true, -1}, {false, false, true, -1}, {true, false, false, -1}};
    for (const auto& [attackerWon, viewerAttacks, viewerWon, lastRevealed] : cases) {
        FightingScript script;
        script.Sync(MsgDecode(FBEncode().addBoolean(7, attackerWon).addBoolean(8, viewerAttacks)));
        EXPECT_EQ(script.LastRevealedDefenderSlot(), FightingScript::NoSlot);

        // The second message omits the outcome, which must survive from the first. The expected 2
        // is the slot stored in the last round, not that round's index, 1.
        script.Sync(MsgDecode(FBEncode().addArrayObject(10, {FBEncode().addInt(1, 0), FBEncode().addInt(1, 2)})));
        EXPECT_EQ(script.ViewerWon(), viewerWon);
        EXPECT_EQ(script.LastRevealedDefenderSlot(), lastRevealed);
    }
}

} // namespace

} // namespace velmor
