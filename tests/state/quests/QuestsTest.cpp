/*
 * Feeds encoded sync messages into a client model and checks what its quest getters then answer:
 * the badge, the suggested chapter quest, the time-limited lines and the patrols. Every fixture
 * test passes its fields through Sync and reads the same ClientModel, so later steps act on what
 * earlier ones left there. Time stands still at 1000 until a test advances the manual clock. The
 * last test needs no client and checks choices that two accounts keep in one Preferences.
 */
#include "data/tables/quests/QuestLineInfo.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "framework/sync/SyncData.h"
#include "state/local/QuestSuggestion.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"

#include <gtest/gtest.h>

namespace velmor {

namespace {

constexpr int Now = 1000;
constexpr int Chapter = 7;

class Quests : public testing::Test {
protected:
    // The quest line table is static, so a line added by one test would otherwise still be there
    // for the next.
    ~Quests() override { QuestLineInfo::Clear(); }

    // The child's key is added to the fields themselves, hence the copy: the caller's encoder
    // stays as it was.
    void Sync(int child, FBEncode fields) { client.NetSync(MsgDecode(fields.addInt(SyncModel::PROP_SYNC_KEY, child))); }
    void SyncActivity(const FBEncode& fields) { Sync(ClientModel::PROP_ACTIVITY, fields); }
    void SyncLine(const FBEncode& line) { SyncActivity(FBEncode().addArrayObject(0, {line})); }

    /// By group: quest id, done, needed.
    static FBEncode Line(int id, const FBEncode::Entries<std::vector<int>>& quests)
    {
        return MapElement(id).addMapArrayInt(2, quests);
    }

    // Must stay above the client, which is built from it: members are initialised in the order of
    // their declaration.
    ManualClock clock{Now};
    ClientModel client{clock};
};

TEST_F(Quests, AfterAReconnectionOnlyWhatIsSentAgainRemains)
{
    SyncLine(
        Line(2, {{1, {11, 0, 1}}, {2, {12, 0, 1}}}).addArrayObject(4, {MapElement(11), MapElement(12)}).addLong(6, 50));
    // Held across the reset on purpose: the line has to be updated in place for this reference to
    // stay valid.
    const QuestLineModel& daily = client.Activity().QuestLines().Line(2);

    // After the flag, group 1 and reward 11 are gone because they are not sent again, while the
    // plain value 50 survives its absence.
    client.SetSyncFlag(SyncObject::FLAG_SYNC_RESET);
    SyncLine(Line(2, {{2, {12, 1, 1}}}).addArrayObject(4, {MapElement(12)}));
    EXPECT_EQ(daily.ActiveGroups().Dictionary().Keys(), std::vector{2});
    EXPECT_EQ(daily.Rewards().Dictionary().Keys(), std::vector{12});
    EXPECT_EQ(daily.RefreshDelayQuestAt(), 50);

    // The flag covers one sync only: group 3 now joins group 2, which gives two.
    SyncLine(Line(2, {{3, {13, 0, 1}}}));
    EXPECT_EQ(daily.ActiveGroups().Count(), 2);
}

TEST_F(Quests, MissingLinesAreEmpty)
{
    EXPECT_FALSE(client.IsQuestDone());
    EXPECT_FALSE(client.IsDelayQuestAvailable(4));
    // A line that was never sent counts as finished, though it is not available either.
    EXPECT_TRUE(client.IsFinishedDelayQuests(4));
    SyncActivity(FBEncode().addInt(46, Chapter));
    EXPECT_FALSE(client.GetCurrentNewbieQuest());
    EXPECT_FALSE(client.IsCurrentNewBiewQuestFinished());
}

TEST_F(Quests, AFinishedQuestOfTheFirstThreeLinesLightsTheBadge)
{
    for (int line = 1; line <= 4; ++line) {
        SyncLine(Line(line, {{1, {11, 3, 3}}}));
        EXPECT_EQ(client.IsQuestDone(), line <= 3) << "line " << line;
        // Replaces group 1 with a quest at 2 of 3, so the badge is out again before the next line
        // is tried.
        SyncLine(Line(line, {{1, {12, 2, 3}}}));
        EXPECT_FALSE(client.IsQuestDone());
    }
}

TEST_F(Quests, DailyChestsLightTheBadgeUntilTheyAreTaken)
{
    // Five claimed quests earn chest 1 and ten earn chest 2. Chests are matched by number: with
    // ten claimed and only chest 2 taken, chest 1 still lights the badge.
    const struct {
        int claimed;
        std::vector<int> chestsTaken;
        bool lit;
    } cases[] = {{4, {}, false}, {5, {}, true}, {9, {1}, false}, {10, {1}, true}, {10, {2}, true}, {10, {2, 1}, false}};
    for (const auto& [claimed, chestsTaken, lit] : cases) {
        SyncActivity(FBEncode().addArrayInt(3, std::vector(claimed, 1)).addArrayInt(4, chestsTaken));
        EXPECT_EQ(client.IsQuestDone(), lit) << claimed << " claimed";
    }
}

TEST_F(Quests, AChapterSuggestsFinishedQuestsFirstThenItsOwnOrder)
{
    QuestLineInfo order;
    order.id = Chapter;
    order.Begin = {70, 71, 72};
    QuestLineInfo::Add(order);
    SyncActivity(FBEncode().addInt(46, Chapter));

    // Neither quest is finished, so `Begin` decides: 71 stands before 72 there, although 72 is in
    // the first group.
    SyncLine(Line(Chapter, {{1, {72, 0, 1}}, {2, {71, 0, 1}}}));
    EXPECT_EQ(client.GetCurrentNewbieQuest()->QuestId(), 71);
    EXPECT_FALSE(client.IsCurrentNewBiewQuestFinished());
    EXPECT_FALSE(client.IsQuestDone());

    SyncLine(Line(Chapter, {{1, {72, 1, 1}}}));
    EXPECT_EQ(client.GetCurrentNewbieQuest()->QuestId(), 72);
    EXPECT_TRUE(client.IsCurrentNewBiewQuestFinished());
    EXPECT_TRUE(client.IsQuestDone());

    // Groups without a quest leave nothing to suggest, yet the badge is lit.
    SyncLine(Line(Chapter, {{1, {}}, {2, {}}}));
    EXPECT_FALSE(client.GetCurrentNewbieQuest());
    EXPECT_TRUE(client.IsQuestDone());
}

TEST_F(Quests, TimeLimitedLinesWaitForTheLastQuestAndForAGuild)
{
    SyncLine(Line(4, {{1, {40, 0, 1}}}).addLong(5, Now + 1));
    SyncLine(Line(5, {{1, {50, 0, 1}}}));
    EXPECT_FALSE(client.IsDelayQuestAvailable(4));
    clock.Advance(1);
    EXPECT_TRUE(client.IsDelayQuestAvailable(4));
    EXPECT_TRUE(client.IsDelayQuestsUnlocked(4));
    EXPECT_FALSE(client.IsDelayQuestsUnlocked(3));

    for (const auto& [indexGuild, socialGuild] : {std::pair{0, 9}, {9, 0}, {9, 9}}) {
        Sync(ClientModel::PROP_INDEX, FBEncode().addInt(15, indexGuild));
        Sync(ClientModel::PROP_COMMUNICATION, FBEncode().addInt(1, socialGuild));
        const bool inGuild = indexGuild == socialGuild;
        EXPECT_EQ(client.IsDelayQuestsUnlocked(5), inGuild);
        EXPECT_EQ(client.IsDelayQuestAvailable(5), inGuild);
        EXPECT_EQ(client.IsFinishedDelayQuests(5), !inGuild);
    }
}

TEST_F(Quests, PatrolsNeedALevelADailyAllowanceAndTheLastOneOver)
{
    // A patrol needs level 5, fewer than ten today and an end before now; an end at exactly `Now`
    // still blocks. Too low a level counts as finished, just like a used-up allowance.
    const struct {
        int level, today, freeAt;
        bool available, finished;
    } cases[] = {
        {5, 9, Now - 1, true, false}, {5, 9, Now, false, false}, {4, 0, 0, false, true}, {5, 10, 0, false, true}};
    for (const auto& [level, today, freeAt, available, finished] : cases) {
        Sync(ClientModel::PROP_GAME, FBEncode().addInt(10, level));
        SyncActivity(FBEncode().addArrayInt(28, {0, today, freeAt}));
        EXPECT_EQ(client.IsPatrolAvailable(), available);
        EXPECT_EQ(client.IsPatrolDailyFinished(), finished);
    }
}

TEST(QuestSuggestion, OneAccountNeverInheritsAnothersChoices)
{
    Preferences preferences;
    QuestSuggestion ann(preferences, "ann");
    QuestSuggestion bo(preferences, "bo");

    ann.SaveLocalMainQuest(12);
    EXPECT_EQ(ann.GetLocalMainQuest(), 12);
    ann.SetShowQuestSuggestion(false);
    EXPECT_EQ(ann.GetLocalMainQuest(), QuestSuggestion::Hidden);
    EXPECT_TRUE(bo.IsShowQuestSuggestion());
    EXPECT_EQ(bo.GetLocalMainQuest(), 0);

    bo.SaveLocalMainQuest(30);
    EXPECT_EQ(bo.GetLocalMainQuest(), 30);
    // Hiding has dropped the saved quest 12, so showing suggestions again starts from 0.
    ann.SetShowQuestSuggestion(true);
    EXPECT_EQ(ann.GetLocalMainQuest(), 0);
}

} // namespace

} // namespace velmor
