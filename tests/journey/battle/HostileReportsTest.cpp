/*
 * Feeds the battle reports spoilt data and checks that the list, the dialogs and the playback
 * still lay out and still lead on. Fight scripts are spoilt in the sandbox's stored fight or
 * replaced by a reply queued for the next fetch, while scouting results and long names are written
 * straight into the stored records. Each test edits the server first, lets the client catch up,
 * and only then opens the list. The cases live in tables beside the tests, and their names also
 * label the screenshots.
 */
#include "base/Format.h"
#include "data/text/TextData.h"
#include "engine/widgets/Label.h"
#include "features/battle/playback/BattleUI.h"
#include "features/battle/playback/FightingReportsUI.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "framework/net/codec/FBEncode.h"
#include "journey/battle/BattleJourney.h"
#include "sandbox/world/BattleScript.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/IndexModel.h"
#include "support/ui/Journey.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;

/// Every dialog that a report opens above itself.
constexpr const char* Dialogs[] = {"MessageUI", "HeroDetailUI", "InfoUI", "BattleRewardUI"};

// Either function may be left empty, and each is tested before it is called. With Spoil alone the
// sandbox answers the fetch from the spoilt fight; with Reply the fetch gets exactly those fields.
struct ScriptCase {
    const char* Name;
    /// Spoils the stored fight, from which the sandbox writes the script that the report fetches.
    std::function<void(sandbox::Fight&)> Spoil;
    /// Or the reply's own fields, instead of the script.
    std::function<FBEncode(const sandbox::Fight&)> Reply;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScriptCase for failures to print the case's name.
void PrintTo(const ScriptCase& value, std::ostream* out)
{
    *out << value.Name;
}

class HostileReports : public Journey {
protected:
    std::string RowOf(const std::string& name, const char* button) { return ReportRowOf(ui, name, button); }
};

/// A report whose script names heroes, troops, maps or sides that the tables lack, or none at all. Neither the
/// report nor its playback may throw, log an error or draw outside its frame.
class HostileScript : public HostileReports, public testing::WithParamInterface<ScriptCase> {
protected:
    /// A fight in which the player defended, spoilt as the case says.
    sandbox::Fight Spoil()
    {
        // Stays default-constructed when no defence matches, which the test detects by an Id of 0.
        sandbox::Fight spoilt;
        // The stored fight itself is changed, because the sandbox writes the fetched script from
        // it. The return leaves only the lambda, after the first match, so other defences keep
        // their data.
        server.Edit([&](sandbox::Role& role) {
            for (auto& [id, fight] : role.Battles.Edit().Fights)
                if (fight.Defender.UserId == role.UserId && fight.Type == sandbox::Fight::PlayerType) {
                    if (GetParam().Spoil)
                        GetParam().Spoil(fight);
                    // Copied after the spoiling, so the caller gets the same values that the
                    // server now holds.
                    spoilt = fight;
                    return;
                }
        });
        ui.Wait(0.5);
        return spoilt;
    }

    /// The rule of the playback's panel and the report's cells alike.
    void ExpectNoPowerBelowZero(std::string_view where)
    {
        for (const Node& power : ui.FindAll("heroPower"))
            EXPECT_FALSE(Label(power).GetText().starts_with('-')) << where;
    }

    // A queued reply serves a single fetch, so this is called again before each tap that may
    // fetch. Cases without Reply leave the sandbox to answer by itself.
    void ReplyToTheFetch(const sandbox::Fight& fight)
    {
        if (GetParam().Reply)
            server.ReplyNextWith(Command::PullFightingScript, GetParam().Reply(fight));
    }
};

TEST_P(HostileScript, TheReportAndItsPlaybackStayWhole)
{
    EnterHome();
    const sandbox::Fight fight = Spoil();
    ASSERT_NE(fight.Id, 0) << "the sample realm holds a defence";
    OpenFightingReports();
    ui.WaitFor("FightingReportsUI/table");
    ui.Wait(0.5);
    ui.ExpectTidy("the list");

    ReplyToTheFetch(fight);
    ui.Tap(RowOf(fight.Attacker.Name, "buttonRead"));
    ui.Wait(1);
    // A refused script may open no report at all. That is accepted, so the checks on its contents
    // run only when the dialog is there.
    if (ui.Shows("BattleReportUI")) {
        ui.ExpectTidy("the report");
        ExpectNoPowerBelowZero("the report");
        ui.Shot(Format("battle/hostile/report-{0}", GetParam().Name));
        for (const char* side : {"leftPlayer", "rightPlayer"})
            for (size_t cell = 0; cell < ui.FindAll(Format("BattleReportUI/{0}/BattleReportHeroCell", side)).size();
                 ++cell) {
                // The count is read again on each pass and the path is built from the index, so no
                // node is held across a tap that opens and closes dialogs.
                const std::string path = Format("BattleReportUI/{0}/BattleReportHeroCell[{1}]", side, cell);
                ui.Tap(path);
                ui.Wait(1);
                ui.ExpectTidy(path);
                // A cell may open a hero, a message or nothing; whatever came up must go, or it
                // would cover the next cell.
                ui.CloseWithBack(Dialogs);
            }
        ui.Tap("BattleReportUI/buttonClose");
        ui.WaitUntilGone("BattleReportUI");
    }
    // Clears a message left over the list when the report did not open, so that the row's watch
    // button can be reached.
    ui.CloseWithBack(Dialogs);

    // A fetched script is kept: the playback reads the same one, or asks again after a refused one.
    ReplyToTheFetch(fight);
    ui.Tap(RowOf(fight.Attacker.Name, "buttonWatch"));
    ui.Wait(2);
    // As with the report, a script that cannot be played may leave the player on the list.
    if (const Node playback = ui.Find("BattleUI")) {
        const BattleUI& battle = playback.Get<BattleUI>();
        ExpectNoPowerBelowZero("the playback");
        // A fight can finish in two ways: the result dialog opens, or the playback stops on the
        // field without one. Waiting for the dialog alone would time out in the second case.
        ui.WaitUntil([&] { return ui.Shows("BattleRewardUI") || battle.HasEnded(); }, "the end", 300);
        ui.Wait(1);
        ui.ExpectTidy("the end");
        // A script without rounds ends on the field; the skip still leads to the result.
        if (!ui.Shows("BattleRewardUI")) {
            ui.Tap("BattleUI/buttonSkip");
            ui.WaitFor("BattleRewardUI");
        }
        ui.Shot(Format("battle/hostile/playback-{0}", GetParam().Name));
        ui.ExpectTidy("the result");
    }
}

using sandbox::Fight;

// Changes the hero records of both sides in place. The troops name their heroes separately, so a
// case that changes ids must go through EachTroop as well.
void EachHero(Fight& fight, const std::function<void(sandbox::FightHero&)>& spoil)
{
    for (sandbox::FightHero& hero : fight.Attacker.Heroes)
        spoil(hero);
    for (sandbox::FightHero& hero : fight.Defender.Heroes)
        spoil(hero);
}

/// Each troop's hero, keeping the troop in its slot.
void EachTroop(Fight& fight, const std::function<void(sandbox::FightTroop&)>& spoil)
{
    for (sandbox::FightTroop& troop : fight.Attacker.Troops)
        spoil(troop);
    for (sandbox::FightTroop& troop : fight.Defender.Troops)
        spoil(troop);
}

// Fields are given in the order Name, Spoil, Reply. A row that sets Reply writes {} for Spoil; the
// other rows stop after Spoil and leave Reply empty.
const ScriptCase ScriptCases[] = {
    {"HeroLevelsOutsideTheTable", [](Fight& f) { EachHero(f, [](sandbox::FightHero& h) { h.Level = 0; }); }},
    {"HeroLevelsHuge", [](Fight& f) { EachHero(f, [](sandbox::FightHero& h) { h.Level = Huge; }); }},
    {"HeroPowerNegative", [](Fight& f) { EachHero(f, [](sandbox::FightHero& h) { h.Power = -1; }); }},
    {"HeroExpNegative", [](Fight& f) { EachHero(f, [](sandbox::FightHero& h) { h.Exp = -1; }); }},
    {"HeroesUnknown",
     [](Fight& f) {
         // Records and troops move by the same 90,000, so hero 7 is 90007 in both and only the
         // lookup by id can fail. The guard skips slots that hold no hero.
         EachHero(f, [](sandbox::FightHero& h) { h.Id += 90'000; });
         EachTroop(f, [](sandbox::FightTroop& t) {
             if (!t.empty() && t[0] > 0)
                 t[0] += 90'000;
         });
     }},
    {"MapUnknown", [](Fight& f) { f.MapId = 999; }},
    {"MapNegative", [](Fight& f) { f.MapId = -1; }},
    {"WarlordsUnknown",
     [](Fight& f) {
         f.Attacker.Warlord = 99'999;
         f.Defender.Warlord = -1;
         f.Attacker.Kingdom = 99;
         f.Defender.Glory = -5;
     }},
    {"NoHeroRecords",
     [](Fight& f) {
         f.Attacker.Heroes.clear();
         f.Defender.Heroes.clear();
     }},
    {"NoTroops",
     [](Fight& f) {
         f.Attacker.Troops.clear();
         f.Defender.Troops.clear();
     }},
    {"FoughtFarAhead", [](Fight& f) { f.At = INT64_MAX / 2; }},
    {"FoughtFarBack", [](Fight& f) { f.At = -INT64_MAX / 2; }},
    {"RewardsUnknown",
     [](Fight& f) {
         // Spoils the defender's reward because Spoil picks a fight in which the player defended.
         f.DefenderReward.Resources = {{999, 5}, {1, -5}, {2, Huge}};
         f.DefenderReward.Heroes = {{99'999, 10, 0}, {1, -10, -1}};
     }},
    {"NoScript", {}, [](const Fight&) { return FBEncode(); }},
    {"AnEmptyScript", {}, [](const Fight&) { return FBEncode().addObject(0, FBEncode()); }},
    {"ASideOnly",
     {},
     [](const Fight& f) {
         // The script is present but holds just an id, a flag and the map, with no heroes or
         // troops encoded.
         return FBEncode().addObject(0, FBEncode().addInt(12, f.Id).addBoolean(8, false).addInt(9, f.MapId));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileScript, testing::ValuesIn(ScriptCases),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.Name; });

// Rows that give only a name and a result describe a level 3 scout of the player's own.
struct ScoutCase {
    const char* Name;
    /// What the scouts found, as the server words it.
    const char* Result;
    /// A scout of the player's, or of someone who scouted the player.
    bool Mine = true;
    int Level = 3;
};

void PrintTo(const ScoutCase& value, std::ostream* out)
{
    *out << value.Name;
}

/// Scouting reports whose findings, levels or sides lie outside the tables. The report shows what it can read,
/// and never a count below zero.
class HostileScout : public HostileReports, public testing::WithParamInterface<ScoutCase> {};

TEST_P(HostileScout, TheFindingsShowOnlyWhatCanBeCounted)
{
    EnterHome();
    const ScoutCase& test = GetParam();
    server.Edit([&](sandbox::Role& role) {
        // Every scout gets the case's values, so the first scout cell shows them whatever the
        // order of the list.
        for (auto& [id, scout] : role.Battles.Edit().Scouts) {
            scout.Result = test.Result;
            scout.IsMine = test.Mine;
            scout.Level = test.Level;
        }
    });
    ui.Wait(0.5);
    OpenFightingReports();
    ui.WaitFor("FightingReportsUI/table");
    ui.Wait(0.5);
    ui.Tap("FightingReportsUI/ScoutReportCell[0]/buttonOpen");
    ui.Wait(1);
    // The side decides which dialog opens, so waiting on the wrong name would time out.
    const char* dialog = test.Mine ? "ScoutEnemyReportUI" : "EnemyScoutReportUI";
    ui.WaitFor(dialog);
    ui.ExpectTidy(dialog);
    ui.Shot(Format("battle/hostile/scout-{0}", test.Name));
    if (test.Mine) {
        // Matches a count printed after its label, as in "Gold: -500", but not a dash elsewhere in
        // the text.
        EXPECT_THAT(ui.Read(Format("{0}/result", dialog)), testing::Not(testing::ContainsRegex(": -[0-9]")))
            << "no count below zero";
        EXPECT_THAT(ui.Read(Format("{0}/scoutLevel", dialog)), testing::Not(testing::HasSubstr("-")));
        // Builds the pattern from the localised word for a camp. After that word and a space,
        // "-1:" and "0:" fail, while "10:" passes because its first digit is 1.
        EXPECT_THAT(
            ui.Read(Format("{0}/result", dialog)),
            testing::Not(testing::ContainsRegex(Format("{0} (-|0:)", TextData::getClientText(Text::ScoutBase)))))
            << "camps count from 1";
    }
}

// The large numbers sit on type limits: 2147483647 is the greatest 32-bit signed value and
// 9223372036854775807 the greatest 64-bit one, so adding to them or narrowing them would show.
const ScoutCase ScoutCases[] = {
    {"NotJson", "{{{"},
    {"Empty", ""},
    {"AList", "[1, 2, 3]"},
    {"CountsNegative", R"({"1": -500, "2": -1, "4": -2147483647})"},
    {"CountsHuge", R"({"1": 9223372036854775807, "2": 2147483647})"},
    {"KindsUnknown", R"({"0": 5, "-1": 5, "99": 5, "x": 5})"},
    {"HeroesUnknown", R"({"9": [99999, -1, "x"], "10": [[99999, 5], [1, -7]]})"},
    {"TroopsUnknown", R"({"14": [[0, 99999, 5, 99, 3, 7], [-5, 1, -3, -1, -1, -9], [2147483647, 1, 5, 1, 2, 3]]})"},
    {"CampsOutside", R"({"11": [[9223372036854775807, 1, 5], [-1, 1, 5], [6, 1, 5], [0, 1, 5]]})"},
    {"ShapesWrong", R"({"1": [1], "9": 5, "11": {"a": 1}, "13": [[0, 1]]})"},
    {"LevelNegative", R"({"1": 5})", true, -3},
    {"LevelHuge", R"({"1": 5})", true, 2147483647},
    {"TheirsUnreadable", "{{{", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileScout, testing::ValuesIn(ScoutCases),
                         [](const testing::TestParamInfo<ScoutCase>& info) { return info.param.Name; });

} // namespace
} // namespace velmor

namespace velmor {
namespace {

/// Names as long as a hostile server may send them: each keeps to its field, on one line in a list, and every row
/// keeps its height.
class HostileNames : public HostileReports, public testing::WithParamInterface<std::size_t> {};

// The parameter is the length of the name. Rivals and fights store their names separately, so both
// are overwritten: the first for the opponents' screen, the second for the reports.
TEST_P(HostileNames, EachNameKeepsToItsField)
{
    EnterHome();
    const std::string name(GetParam(), 'W');
    server.Edit([&](sandbox::Role& role) {
        for (sandbox::Rival& rival : role.Battles.Edit().Rivals) {
            rival.Public.Name = name;
            // A rival without a guild keeps its guild name untouched, so no guild is made up for
            // it.
            if (rival.Public.GuildId > 0)
                rival.Public.GuildName = name;
        }
        for (auto& [id, fight] : role.Battles.Edit().Fights)
            for (sandbox::FightSide* side : {&fight.Attacker, &fight.Defender})
                if (side->UserId != role.UserId)
                    side->Name = name;
    });
    ui.Wait(0.5);
    // The ellipsis counts towards the limit: were the limit 20, the text would be 19 letters and
    // the ellipsis. Each tested length must exceed the limit, or nothing would be cut.
    const std::string shortened = Format("{0}\u2026", std::string(UIHelper::LongestShownName - 1, 'W'));

    ui.Tap("HomeUI/buttonFighting");
    ui.WaitFor("FightingOpponentCell");
    ui.Wait(0.5);
    ui.Shot(Format("battle/hostile/names-{0}-rivals", GetParam()));
    for (const char* field : {"opponentName", "guildName"})
        for (const Node& label : ui.FindAll(Format("FightingOpponentCell/{0}", field)))
            EXPECT_EQ(Label(label).GetText().find(name), std::string::npos) << field << " is cut";
    // Compares only the start, which leaves room for text after the name.
    EXPECT_THAT(ui.Read("FightingOpponentCell[0]/opponentName"), testing::StartsWith(shortened));

    ui.Tap("FightingUI/buttonHistory");
    ui.WaitFor("FightingReportsUI/FightingReportCell");
    ui.Wait(0.5);
    ui.Shot(Format("battle/hostile/names-{0}-reports", GetParam()));
    const size_t rows = ui.FindAll("FightingReportsUI/FightingReportCell").size();
    for (size_t row = 0; row < rows; ++row) {
        const std::string cell = Format("FightingReportsUI/FightingReportCell[{0}]", row);
        // Only the vertical extent matters here. In a cell from 100 to 180, a line from 110 to 170
        // fits, while one that wrapped and reached 190 would fail.
        const Rect line = ui.Find(cell + "/textDetail").ScreenRect(), box = ui.Find(cell).ScreenRect();
        EXPECT_TRUE(line.origin.y >= box.origin.y && line.origin.y + line.size.y <= box.origin.y + box.size.y)
            << cell << " keeps its height";
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, HostileNames, testing::Values(60, 100'000));

} // namespace
} // namespace velmor
