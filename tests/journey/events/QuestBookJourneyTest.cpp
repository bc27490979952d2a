/*
 * Plays the quest book as a new player would, from the first chapter to the main quests. Taps go
 * through the fixture's helpers, and each claim is checked both on the screen and in the command
 * that the server received. Where a step would need play outside the book, Edit changes the
 * sandbox's role, and the open window has to follow that change.
 */
#include "journey/events/QuestBookJourney.h"
#include "engine/Widgets.h"
#include "sandbox/world/Quests.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "support/ScriptedOutside.h"

namespace velmor {
namespace {

using sandbox::Deed;
using sandbox::Role;
using testing::HasSubstr;

// The first chapter has the id 7 in the commands, while the book shows it as Chapter 1.
constexpr int FirstChapter = 7;

TEST_F(QuestBookJourney, TheChaptersComeFirstThenTheMainQuests)
{
    services.Analytics().Available = true;
    EnterHome();
    OpenBook();
    EXPECT_EQ(ui.Read("QuestUI/textTitle"), "Chapter Quests");
    EXPECT_TRUE(ui.Shows("QuestUI/objNotifyNewBie"));
    EXPECT_THAT(ui.Read("tabNewBie/chapterName"), HasSubstr("Chapter 1"));
    // Done quests come first, and a chapter quest names the player's own castles.
    EXPECT_EQ(ui.Read("tabNewBie/MainQuestCell[0]/title"), "Raise the Governor's Hall");
    EXPECT_EQ(ui.Read("tabNewBie/MainQuestCell[0]/description"),
              "Upgrade the Governor's Hall in Ironcrest to level 2.");
    Shot("chapter");

    ClaimFirst("tabNewBie");
    EXPECT_EQ(server.Received(Command::QuestReward).back().getInt(2), 7001);
    ASSERT_FALSE(services.Analytics().Events.empty());
    EXPECT_EQ(services.Analytics().Events.back().first, "newbie_step_finished");
    ClaimFirst("tabNewBie");
    ClaimFirst("tabNewBie");
    // Three claims have used up the quests that were done from the start. The fourth needs a deed,
    // which the edit below counts for the role, and its claim button then appears.
    EXPECT_FALSE(ui.Shows("tabNewBie/objGetReward"));
    Edit([](Role& role) { CountDeed(role, Deed::AssignStaff); });
    ClaimFirst("tabNewBie");

    EXPECT_FALSE(ui.Shows("tabNewBie/MainQuestCell"));
    EXPECT_TRUE(ui.Shows("QuestUI/objNotifyNewBie")) << "the chapter's own reward waits";
    Shot("chapter-reward");
    ui.Tap("tabNewBie/objGetChapterRewards");
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    EXPECT_EQ(server.Received(Command::ChapterQuestReward).back().getInt(0), FirstChapter);
    EXPECT_EQ(services.Analytics().Events.back().first, "newbie_chapter_1");
    EXPECT_THAT(ui.Read("tabNewBie/chapterName"), HasSubstr("Chapter 2"));

    // After the last chapter its tab leaves, and the window turns to the main quests.
    Edit([](Role& role) { role.Chapter = 0; });
    // The edit reaches the window through a sync, so the test waits for the toggle to go before it
    // reads the new title.
    ui.WaitUntilGone("QuestUI/toggleNewBie");
    EXPECT_EQ(ui.Read("QuestUI/textTitle"), "Main Quests");
    // Read before the claim, since a claimed quest must give up the first row to another.
    const std::string first = ui.Read("tabMain/MainQuestCell[0]/title");
    ClaimFirst("tabMain");
    EXPECT_EQ(server.Received(Command::QuestReward).back().getInt(0), QuestLineId::Main);
    EXPECT_NE(ui.Read("tabMain/MainQuestCell[0]/title"), first);

    TapToLeave("QuestUI");
    OpenBook();
    EXPECT_EQ(ui.Read("QuestUI/textTitle"), "Main Quests") << "it opens on the main quests once the chapters are over";
    EXPECT_FALSE(ui.Shows("QuestUI/toggleNewBie"));
}

TEST_F(QuestBookJourney, TheMainTabsToggleBringsBackTheHintsThatTheHomeBarHid)
{
    EnterHome();
    // With the chapters over, the home bar suggests a main quest, and that bar is what this test
    // hides and brings back.
    Edit([](Role& role) { role.Chapter = 0; });
    ASSERT_TRUE(ui.Shows("suggestMainQuest"));
    ui.Tap("suggestMainQuest/buttonHide");
    ui.Tap("MessageActionUI/btnActions");
    ui.WaitUntilGone("suggestMainQuest");

    OpenBook();
    // The same handle is read before and after the tap, so the change is seen on the toggle that
    // was already on screen.
    const Toggle suggest(ui.Find("tabMain/suggestQuest"));
    EXPECT_FALSE(suggest.IsOn()) << "it shows what the player chose";
    Shot("main");
    ui.Tap("tabMain/suggestQuest");
    EXPECT_TRUE(suggest.IsOn());
    TapToLeave("QuestUI");
    ui.WaitFor("suggestMainQuest");
}

} // namespace
} // namespace velmor
