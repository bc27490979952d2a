#include "base/Format.h"
#include "features/battle/playback/BattleUI.h"
#include "features/battle/playback/FightingReportsUI.h"
#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/BattleScript.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/IndexModel.h"
#include "support/ui/Journey.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;

/// Every dialog that a report opens above itself.
constexpr const char* Dialogs[] = {"MessageUI", "HeroDetailUI", "InfoUI", "BattleRewardUI"};

struct ScriptCase {
    const char* Name;
    /// Spoils the stored fight, from which the sandbox writes the script that the report fetches.
    std::function<void(sandbox::Fight&)> Spoil;
    /// Or the reply's own fields, instead of the script.
    std::function<FBEncode(const sandbox::Fight&)> Reply;
};

void PrintTo(const ScriptCase& value, std::ostream* out)
{
    *out << value.Name;
}

/// A report whose script names heroes, troops, maps or sides that the tables lack, or none at all. Neither the
/// report nor its playback may throw, log an error or draw outside its frame.
class HostileScript : public Journey, public testing::WithParamInterface<ScriptCase> {
protected:
    void ExpectTidy(std::string_view where)
    {
        const std::vector<std::string> faults = ui.Audit();
        EXPECT_TRUE(faults.empty()) << where << ": " << testing::PrintToString(faults);
    }

    void CloseDialogs()
    {
        for (int tries = 0; tries < 6; ++tries) {
            if (std::ranges::none_of(Dialogs, [&](const char* name) { return ui.Shows(name); }))
                return;
            ui.PressBack();
            ui.Wait(0.5);
        }
        ADD_FAILURE() << "the back key leaves a dialog open";
    }

    /// A button of the combat row whose line holds that name.
    std::string RowOf(const std::string& name, const char* button)
    {
        const size_t rows = ui.FindAll("FightingReportsUI/FightingReportCell").size();
        for (size_t i = 0; i < rows; ++i) {
            const std::string row = Format("FightingReportsUI/FightingReportCell[{0}]", i);
            if (ui.Read(row + "/textDetail").find(name) != std::string::npos)
                return row + "/" + button;
        }
        throw std::logic_error("no row for " + name);
    }

    /// A fight in which the player defended, spoilt as the case says.
    sandbox::Fight Spoil()
    {
        sandbox::Fight spoilt;
        server.Edit([&](sandbox::Role& role) {
            for (auto& [id, fight] : role.Battles.Fights)
                if (fight.Defender.UserId == role.UserId && fight.Type == sandbox::Fight::PlayerType) {
                    if (GetParam().Spoil)
                        GetParam().Spoil(fight);
                    spoilt = fight;
                    return;
                }
        });
        ui.Wait(0.5);
        return spoilt;
    }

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
    ExpectTidy("the list");

    ReplyToTheFetch(fight);
    ui.Tap(RowOf(fight.Attacker.Name, "buttonRead"));
    ui.Wait(1);
    if (ui.Shows("BattleReportUI")) {
        ExpectTidy("the report");
        ui.Shot(Format("battle/hostile/report-{0}", GetParam().Name));
        for (const char* side : {"leftPlayer", "rightPlayer"})
            for (size_t cell = 0; cell < ui.FindAll(Format("BattleReportUI/{0}/BattleReportHeroCell", side)).size();
                 ++cell) {
                const std::string path = Format("BattleReportUI/{0}/BattleReportHeroCell[{1}]", side, cell);
                ui.Tap(path);
                ui.Wait(1);
                ExpectTidy(path);
                CloseDialogs();
            }
        ui.Tap("BattleReportUI/buttonClose");
        ui.WaitUntilGone("BattleReportUI");
    }
    CloseDialogs();

    // A fetched script is kept: the playback reads the same one, or asks again after a refused one.
    ReplyToTheFetch(fight);
    ui.Tap(RowOf(fight.Attacker.Name, "buttonWatch"));
    ui.Wait(2);
    if (const Node playback = ui.Find("BattleUI")) {
        const BattleUI& battle = playback.Get<BattleUI>();
        ui.WaitUntil([&] { return ui.Shows("BattleRewardUI") || battle.HasEnded(); }, "the end", 300);
        ui.Wait(1);
        ExpectTidy("the end");
        // A script without rounds ends on the field; the skip still leads to the result.
        if (!ui.Shows("BattleRewardUI")) {
            ui.Tap("BattleUI/buttonSkip");
            ui.WaitFor("BattleRewardUI");
        }
        ui.Shot(Format("battle/hostile/playback-{0}", GetParam().Name));
        ExpectTidy("the result");
    }
}

using sandbox::Fight;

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

const ScriptCase ScriptCases[] = {
    {"HeroLevelsOutsideTheTable", [](Fight& f) { EachHero(f, [](sandbox::FightHero& h) { h.Level = 0; }); }},
    {"HeroLevelsHuge", [](Fight& f) { EachHero(f, [](sandbox::FightHero& h) { h.Level = Huge; }); }},
    {"HeroExpNegative", [](Fight& f) { EachHero(f, [](sandbox::FightHero& h) { h.Exp = -1; }); }},
    {"HeroesUnknown",
     [](Fight& f) {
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
         f.DefenderReward.Resources = {{999, 5}, {1, -5}, {2, Huge}};
         f.DefenderReward.Heroes = {{99'999, 10, 0}, {1, -10, -1}};
     }},
    {"NoScript", {}, [](const Fight&) { return FBEncode(); }},
    {"AnEmptyScript", {}, [](const Fight&) { return FBEncode().addObject(0, FBEncode()); }},
    {"ASideOnly",
     {},
     [](const Fight& f) {
         return FBEncode().addObject(0, FBEncode().addInt(12, f.Id).addBoolean(8, false).addInt(9, f.MapId));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileScript, testing::ValuesIn(ScriptCases),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.Name; });

} // namespace
} // namespace velmor
