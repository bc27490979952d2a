/*
 * Follows the quest bar on the home: which quest it suggests, how a reward is claimed, when the
 * bar is hidden and how finished quests are announced. Tests change the role's chapter, quests or
 * deeds through `Edit` and then read the bar, which is expected to follow without a visit to
 * another screen. In a role's quests, the outer key is a chapter or the main line, the inner key a
 * group, and the value the quest on offer there, with 0 for none.
 */
#include "data/tables/quests/QuestInfo.h"
#include "engine/Widgets.h"
#include "sandbox/world/Quests.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "support/ScriptedOutside.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using sandbox::Deed;
using sandbox::Role;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The chapter's id, not the number the player sees: claiming 7 is reported as `newbie_chapter_1`
// and brings up "Chapter 2".
constexpr int FirstChapter = 7;

class QuestJourney : public Journey {
protected:
    std::string Suggested() { return ui.Read("suggestMainQuest/title"); }
    std::vector<Node> Notices() { return ui.FindAll("FinishedQuestNotiGroup/message"); }

    // Works while the suggestion is finished or is the chapter's own reward; on an unfinished
    // quest the same button offers a guide instead. Waiting for the rewards to close lets a second
    // claim follow at once.
    void Claim()
    {
        ui.Tap("suggestMainQuest/buttonQuest");
        ui.Tap("GiftCodeRewardsUI/buttonConfirm");
        ui.WaitUntilGone("GiftCodeRewardsUI");
    }
};

TEST_F(QuestJourney, AChapterIsClaimedQuestByQuestFromTheHome)
{
    services.Analytics().Available = true;
    EnterHome();
    EXPECT_EQ(Suggested(), "Raise the Governor's Hall");
    EXPECT_EQ(ui.Read("suggestMainQuest/description"), "Upgrade the Governor's Hall in Ironcrest to level 2.");
    ui.Shot("home/quest-claim");

    // The refusal meets the claim sent by the next tap. The quest has to stay claimable
    // afterwards, since `Claim` below takes the same one.
    server.RefuseNext();
    ui.Tap("suggestMainQuest/buttonQuest");
    ui.Tap("MessageUI/buttonConfirm");
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI"));
    EXPECT_EQ(Suggested(), "Raise the Governor's Hall");

    // Read before the claim, so that the check is on the gain of 35 and not on the sandbox's
    // starting sum.
    const int64_t glory = Client().GameModel().Glory();
    Claim();
    EXPECT_EQ(server.Received(Command::QuestReward).back().getInt(2), 7001);
    EXPECT_EQ(Client().GameModel().Glory(), glory + 35);
    EXPECT_EQ(services.Analytics().Events.back().first, "newbie_step_finished");
    Claim();
    Claim();

    EXPECT_EQ(Suggested(), "A Trusted Hand");
    EXPECT_TRUE(Button(ui.Find("suggestMainQuest/buttonQuest")).IsInteractable()) << "unfinished, it offers its guide";
    // The deed finishes the quest while the home is open, so it is announced and becomes claimable
    // without a reload.
    Edit([](Role& role) { CountDeed(role, Deed::AssignStaff); });
    EXPECT_TRUE(ui.ShowsText("Chapter quest complete: A Trusted Hand"));
    Claim();

    EXPECT_EQ(Suggested(), "Claim the chapter reward");
    Claim();
    EXPECT_EQ(server.Received(Command::ChapterQuestReward).back().getInt(0), FirstChapter);
    EXPECT_EQ(services.Analytics().Events.back().first, "newbie_chapter_1");
    EXPECT_THAT(ui.Read("suggestMainQuest/chapter"), HasSubstr("Chapter 2"));
}

TEST_F(QuestJourney, AChapterQuestNamesTheCastlesOfThePlayersKingdom)
{
    constexpr int LastChapter = 9, Eshwyn = 2;
    EnterHome(Eshwyn);
    const struct {
        int Group;
        int QuestId;
        std::string Title;
        std::string Description;
    } cases[] = {{3, 9003, "March on Fernhollow", "Drive the Ashen Host out of Fernhollow."},
                 {4, 9004, "Raise the Governor's Hall", "Upgrade the Governor's Hall in Elderbough to level 4."},
                 {5, 9005, "Free Thornwatch", "Take Thornwatch and secure your border."}};
    for (const auto& quest : cases) {
        Edit([&](Role& role) {
            role.Chapter = LastChapter;
            // Empties the chapter's other groups, so that the quest under test is the one left to
            // suggest. For the first case, group 3 holds 9003 and the rest hold 0.
            for (auto& [group, questId] : role.Quests[LastChapter])
                questId = group == quest.Group ? quest.QuestId : 0;
            role.Quests[LastChapter][quest.Group] = quest.QuestId;
        });
        EXPECT_EQ(Suggested(), quest.Title);
        EXPECT_EQ(ui.Read("suggestMainQuest/description"), quest.Description);
    }
}

TEST_F(QuestJourney, AMainQuestStaysSuggestedUntilItIsDone)
{
    constexpr int Recruit = 1161, Explore = 1201, Hall = 1012;
    // A group holds one quest at a time, so offering a second from the same group would replace
    // the first.
    const auto offer = [](Role& role, int questId) {
        role.Quests[QuestLineId::Main][QuestInfo::Get(questId).Group] = questId;
    };
    EnterHome();
    // With no chapter and no main quest on offer, the bar has nothing to show and disappears.
    Edit([&](Role& role) {
        role.Chapter = 0;
        role.Deeds.clear();
        for (auto& [group, questId] : role.Quests[QuestLineId::Main])
            questId = 0;
    });
    EXPECT_FALSE(ui.Shows("suggestMainQuest"));

    Edit([&](Role& role) { offer(role, Hall), offer(role, Explore); });
    EXPECT_EQ(Suggested(), "New Fields I");
    // A further offer must not displace the suggestion, not even across the restart. `Recruit`
    // takes over once the explored land has finished `Explore`.
    Edit([&](Role& role) { offer(role, Recruit); });
    Restart();
    ResumeToHome();
    EXPECT_EQ(Suggested(), "New Fields I");
    ui.Shot("home/quest-main");

    Edit([](Role& role) { CountDeed(role, Deed::ExploreLand, 100); });
    EXPECT_EQ(Suggested(), "Call to Arms I");
}

TEST_F(QuestJourney, HidingTheHintsLeavesTheDailyBox)
{
    SetLanguage(UILanguage::VN);
    EnterHome();
    ui.Shot("home/quest-claim-vi");
    EXPECT_TRUE(ui.Shows("objArrowQuestNotice"));
    ui.Tap("suggestMainQuest/buttonHide");
    ui.Tap("MessageActionUI/btnCancel");
    // Tapping hide a second time works only because cancelling left the bar in place.
    ui.Tap("suggestMainQuest/buttonHide");
    ui.Tap("MessageActionUI/btnActions");
    ui.WaitFor("groupDailyQuest");
    EXPECT_FALSE(ui.Shows("suggestMainQuest"));
    EXPECT_FALSE(ui.Shows("objArrowQuestNotice")) << "no arrow at a hidden bar";

    // Leaving the chapter for the main quests must not bring the hidden bar back.
    Edit([](Role& role) { role.Chapter = 0; });
    EXPECT_FALSE(ui.Shows("suggestMainQuest"));
}

TEST_F(QuestJourney, NothingIsSuggestedUntilTheTutorialEnds)
{
    EnterHome();
    Edit([](Role& role) { role.TutorialStep = 1; });
    EXPECT_FALSE(ui.Shows("suggestMainQuest") || ui.Shows("groupDailyQuest"));
    Edit([](Role& role) { role.TutorialStep = IndexModel::FinishedTutorialStep; });
    EXPECT_TRUE(ui.Shows("suggestMainQuest") && ui.Shows("groupDailyQuest"));
}

TEST_F(QuestJourney, EachFinishedQuestIsAnnouncedOnce)
{
    // Replaces the day's deeds as a whole, so the recruiting count shown at first is dropped while
    // two other daily quests are finished.
    const auto finishDailies = [](Role& role) {
        role.DeedsToday = {{static_cast<int>(Deed::Research), 1}, {static_cast<int>(Deed::AssignStaff), 1}};
    };
    EnterHome();
    EXPECT_THAT(Notices(), IsEmpty()) << "what was done before the login is no news";
    EXPECT_EQ(ui.Read("dailyQuestDesc"), "Recruit soldiers (50/50).");

    Edit(finishDailies);
    ASSERT_THAT(Notices(), SizeIs(2));
    EXPECT_TRUE(ui.ShowsText("Daily quest complete: The Right Person"));
    EXPECT_EQ(ui.Read("dailyQuestDesc"), "Finish a research (1/1).");
    ui.Shot("home/quest-notices");
    // Both notices outlast three seconds and are gone after one more.
    ui.Wait(3);
    EXPECT_THAT(Notices(), SizeIs(2));
    ui.Wait(1);
    EXPECT_THAT(Notices(), IsEmpty());

    // The same quests are finished again after the dailies begin anew, yet no second notice may
    // appear.
    Edit(sandbox::BeginDailyQuests);
    Edit(finishDailies);
    EXPECT_THAT(Notices(), IsEmpty());
}

} // namespace
} // namespace velmor
