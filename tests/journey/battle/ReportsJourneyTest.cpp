#include "base/Format.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "features/battle/playback/BattleUI.h"
#include "features/battle/playback/FightingReportsUI.h"
#include "features/battle/playback/WatchBattle.h"
#include "framework/ui/SceneDirector.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/fight/FightingScript.h"
#include "support/ui/Journey.h"
#include "ui_common/GameUI.h"

namespace velmor {
namespace {

using testing::HasSubstr;

class BattleReports : public Journey {
protected:
    void OpenReports()
    {
        EnterHome();
        OpenFightingReports();
        ui.WaitFor("FightingReportsUI/table");
        ui.Wait(0.5);
    }

    std::vector<std::string> RowTexts()
    {
        std::vector<std::string> texts;
        for (const Node& row : ui.FindAll("FightingReportsUI/textDetail"))
            texts.push_back(Label(row).GetText());
        return texts;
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

    const CombatReport& Report(bool revengeOpen, bool campaign = false)
    {
        const std::string me = Client().IndexModel().UserId();
        for (const auto& [id, report] : Client().BattleData().CombatReports()) {
            if (campaign ? report->IsCampaign() : report->DefenderId() == me && report->IsRevenged() == revengeOpen)
                return *report;
        }
        throw std::logic_error("no such report");
    }

    BattleUI* Playback()
    {
        const Node battle = ui.Find("BattleUI");
        return battle ? &battle.Get<BattleUI>() : nullptr;
    }
};

TEST_F(BattleReports, ListBothKindsNewestFirst)
{
    OpenReports();
    const auto& reports = Client().BattleData();
    EXPECT_EQ(ui.FindAll("FightingReportsUI/textDetail").size(),
              static_cast<size_t>(reports.CombatReports().Count() + reports.ScoutReports().Count()));
    const std::vector<std::string> rows = RowTexts();
    ASSERT_EQ(rows.size(), 5u);
    // A scout of the player twenty minutes ago, the attack it suffered forty minutes ago, its own scout, its camp
    // fight, and an attack two days old.
    EXPECT_THAT(rows[0], HasSubstr("scouted your castle"));
    EXPECT_THAT(rows[1], HasSubstr(Report(true).AttackerName()));
    EXPECT_THAT(rows[2], HasSubstr("You scouted"));
    EXPECT_THAT(rows[3], HasSubstr(Format("({0})", Report(false, true).DefenderId())));
    EXPECT_THAT(rows[4], HasSubstr(Report(false).AttackerName()));
    ui.Shot("battle/reports");
}

TEST_F(BattleReports, AReportReadTwiceIsFetchedOnce)
{
    OpenReports();
    const CombatReport& attack = Report(true);
    TapToOpen(RowOf(attack.AttackerName(), "buttonRead"), "BattleReportUI");
    EXPECT_EQ(ui.Read("BattleReportUI/reportResult"), attack.isWin() ? "Your castle fell" : "Your defence held");
    EXPECT_TRUE(ui.Shows("BattleReportUI/objBtnRevenge"));
    EXPECT_THAT(ui.Read("BattleReportUI/leftPlayer/leftName"), HasSubstr(attack.AttackerName()));
    EXPECT_FALSE(ui.Read("BattleReportUI/scriptDetail").empty());
    ui.Shot("battle/report");
    TapToLeave("BattleReportUI");
    TapToOpen(RowOf(attack.AttackerName(), "buttonRead"), "BattleReportUI");
    EXPECT_EQ(server.Received(Command::PullFightingScript).size(), 1u);
}

TEST_F(BattleReports, AWatchedBattleReachesItsResult)
{
    OpenReports();
    const CombatReport& attack = Report(true);
    ui.Tap(RowOf(attack.AttackerName(), "buttonWatch"));
    ui.WaitFor("BattleUI");
    BattleUI* battle = Playback();
    ASSERT_TRUE(battle);
    ui.WaitUntil([&] { return battle->IsRunning(); }, "the replay starts", 20);
    ui.Wait(2);
    ui.Shot("battle/playback");
    ui.WaitUntil([&] { return ui.Shows("BattleRewardUI"); }, "the result", 300);
    EXPECT_TRUE(battle->HasEnded());
    ui.Shot("battle/playback-result");
}

} // namespace
} // namespace velmor
