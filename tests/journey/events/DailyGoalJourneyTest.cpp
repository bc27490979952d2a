/*
 * Plays the daily and achievement tabs of the quest book against the sandbox server. The daily
 * test claims quests one by one, then edits the role to reach the second chest, checking the
 * chests, their shared dialog and the commands sent at each threshold. The achievement test adds
 * two quest rows with a target of zero and follows them, beside the regular goals, to the progress
 * bars at the end of the list. The steps within each test build on one another, so their order
 * matters.
 */
#include "data/ids/ResourceType.h"
#include "data/lookups/Calendar.h"
#include "data/tables/quests/QuestInfo.h"
#include "engine/Widgets.h"
#include "journey/events/QuestBookJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "support/TableRows.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

using sandbox::Role;

class DailyGoalJourney : public QuestBookJourney {
protected:
    // Reads the node's own "grey" property, which the tests take as the sign of a chest that is
    // still locked.
    bool IsGrey(std::string_view path) { return ui.Find(path).Property<bool>("grey"); }

    // Both chests open the same dialog, so a test must leave it before opening the other one.
    void OpenChest(std::string_view chest) { TapToOpen(Format("tabDaily/{0}", chest), "DailyRewardBonusUI"); }
};

TEST_F(DailyGoalJourney, ChestsOpenAtFiveAndTenClaimedQuests)
{
    EnterHome();
    OpenBook();
    ShowTab("toggleDaily");
    EXPECT_EQ(ui.Read("QuestUI/textTitle"), "Daily Quests");
    EXPECT_EQ(ui.Read("tabDaily/progress"), "Quests claimed today: 0/10");
    const int64_t now = Client().ServerNow();
    // The timer runs to the start of the next server day: the day number of now, plus one, turned
    // back into seconds. The server's clock is used rather than the device's.
    const int64_t midnight = DataHelper::secondsOfDay(DataHelper::findServerDay(now) + 1);
    EXPECT_EQ(ui.Read("tabDaily/refreshTimer"), UIHelper::RunningTimer(midnight - now));
    ui.Wait(1);
    // The server time is read anew, so the label has to have moved on with the clock; the first
    // reading would no longer match.
    EXPECT_EQ(ui.Read("tabDaily/refreshTimer"), UIHelper::RunningTimer(midnight - Client().ServerNow()));

    // Four claims stop one short of the first chest, which opens at five.
    for (int claimed = 0; claimed < 4; ++claimed)
        ClaimFirst("tabDaily");
    EXPECT_EQ(server.Received(Command::QuestReward).back().getInt(0), QuestLineId::Daily);
    EXPECT_EQ(ui.Read("tabDaily/progress"), "Quests claimed today: 4/10");
    EXPECT_TRUE(IsGrey("tabDaily/buttonReward1/chest"));
    EXPECT_FALSE(ui.Shows("tabDaily/buttonReward1/canOpen"));
    // A locked chest still opens its dialog to tell what is missing, but the button inside cannot
    // be pressed.
    OpenChest("buttonReward1");
    EXPECT_EQ(ui.Read("DailyRewardBonusUI/description"), "Claim 5 of the day's quests to open this chest.");
    EXPECT_FALSE(Button(ui.Find("DailyRewardBonusUI/button")).IsInteractable());
    Shot("daily-chest-locked");
    TapToLeave("DailyRewardBonusUI");

    ClaimFirst("tabDaily");
    EXPECT_FALSE(IsGrey("tabDaily/buttonReward1/chest"));
    EXPECT_TRUE(ui.Shows("tabDaily/buttonReward1/canOpen"));
    EXPECT_TRUE(IsGrey("tabDaily/buttonReward2/chest"));
    Shot("daily");
    // Taken before the claim, so that the 30 turns below are measured as a gain and do not depend
    // on the starting amount.
    const int64_t turns = Client().RealTurns();
    OpenChest("buttonReward1");
    ui.Tap("DailyRewardBonusUI/button");
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("DailyRewardBonusUI"));
    // The command carries the number of the chest, 1 here and 2 further down, not the count of
    // quests behind it.
    EXPECT_EQ(LastSent(Command::DailyQuestBonus, 1), std::vector{1});
    EXPECT_EQ(Client().RealTurns(), turns + 30);
    EXPECT_TRUE(ui.Shows("tabDaily/buttonReward1/openedChest"));
    ui.Tap("tabDaily/buttonReward1");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("DailyRewardBonusUI")) << "a chest that is taken stays shut";

    // A server may keep a claimed quest listed: it shows only that it is claimed.
    Edit([](Role& role) {
        role.ClaimedToday.push_back(2001);
        // The loop is bound by the list's size, so it ends at ten however many claims came before.
        // If five are listed, 2001 makes six and 2301 to 2304 fill the rest.
        for (int id = 2301; role.ClaimedToday.size() < 10; ++id)
            role.ClaimedToday.push_back(id);
    });
    EXPECT_TRUE(ui.Shows("tabDaily/DailyQuestCell[0]/objGotReward"));
    EXPECT_FALSE(ui.Shows("tabDaily/DailyQuestCell[0]/objNotFinished"));
    EXPECT_FALSE(IsGrey("tabDaily/buttonReward2/chest"));
    OpenChest("buttonReward2");
    // The dialog is kept, and must not keep the first chest's figure.
    EXPECT_EQ(ui.Read("DailyRewardBonusUI/description"), "Claim 10 of the day's quests to open this chest.");
    ui.Tap("DailyRewardBonusUI/button");
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    EXPECT_EQ(LastSent(Command::DailyQuestBonus, 1), std::vector{2});
    // With both chests taken, nothing on the daily tab is left to call for attention.
    EXPECT_FALSE(ui.Shows("QuestUI/objNotifyDaily"));
}

TEST_F(DailyGoalJourney, AnAchievementCountsWithThePlayersGoalCounters)
{
    // Ids of goal counters, used as the first of a quest's Params; the second is the target. The
    // test relies on Builds having a count and on Unknown reading as 0.
    constexpr int Builds = 1, Unknown = 77;
    EnterHome();
    // Targets of 0: an empty bar for a counter of 0, a full one for any more.
    AddRow<QuestInfo>(3998, [](QuestInfo& row) {
        // Copying a whole row fills the fields the test does not care about. The copy also brings
        // id 3101 along, so the id has to be set again after it.
        row = QuestInfo::Get(3101);
        row.id = 3998, row.Group = 98, row.Priority = 1, row.Params = {Unknown, 0};
    });
    AddRow<QuestInfo>(3999, [](QuestInfo& row) {
        row = QuestInfo::Get(3101);
        row.id = 3999, row.Group = 99, row.Priority = 0, row.Params = {Builds, 0};
    });
    // The role keeps its goal quests by group, so the keys 98 and 99 must match the Group set in
    // the rows above.
    Edit([](Role& role) { role.Quests[QuestLineId::Goal][98] = 3998, role.Quests[QuestLineId::Goal][99] = 3999; });
    OpenBook();
    ShowTab("toggleAchievement");
    EXPECT_EQ(ui.Read("QuestUI/textTitle"), "Achievements");
    const int built = Client().GameModel().Goal().Get(Builds);
    // The checks below need the first building goal to be finished, so the test stops here if the
    // sandbox starts with fewer than ten.
    ASSERT_GE(built, 10);
    // The finished first, the higher priority first among them.
    EXPECT_EQ(ui.Read("tabGoal/GoalQuestCell[0]/title"), "Master Builder I");
    // The label shows the real count even past the target, while the bar stops at full: a count of
    // 12 would read "12/10" with a value of 1.0.
    EXPECT_EQ(ui.Read("tabGoal/GoalQuestCell[0]/progress"), Format("{0}/10", built));
    EXPECT_EQ(Slider(ui.Find("tabGoal/GoalQuestCell[0]/progressBar")).Value(), 1.0);
    EXPECT_EQ(ui.Read("tabGoal/GoalQuestCell[0]/description"), "Complete 10 building upgrades.");
    Shot("goals");

    ClaimFirst("tabGoal");
    EXPECT_EQ(LastSent(Command::QuestReward, 3), (std::vector<int>{QuestLineId::Goal, 1, 3001}));
    EXPECT_EQ(ui.Read("tabGoal/GoalQuestCell[0]/title"), "Lord of Hosts I");

    const TableView table(ui.Find("tabGoal/table"));
    // The added rows have the lowest places in the list, so the table is scrolled to its end
    // before their cells are looked up.
    table.ScrollToRow(table.RowCount() - 1);
    ui.Wait(0.5);
    const std::vector<Node> cells = ui.FindAll("tabGoal/GoalQuestCell");
    // The size is unsigned: with a single cell, size() - 2 would wrap to a huge index, so the test
    // must stop first.
    ASSERT_GE(cells.size(), 2u);
    const Node unknown = cells[cells.size() - 2], built0 = cells.back();
    EXPECT_EQ(Label(unknown.FindNode("progress")).GetText(), "0/0");
    // Zero of zero has to give a plain 0. A bare division would yield NaN, which equals nothing
    // and would fail this check.
    EXPECT_EQ(Slider(unknown.FindNode("progressBar")).Value(), 0.0);
    EXPECT_EQ(Slider(built0.FindNode("progressBar")).Value(), 1.0);
}

} // namespace
} // namespace velmor
