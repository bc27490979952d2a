/*
 * Feeds the quest book records and replies that contradict the tables, and checks that it stays
 * tidy and claims no unknown quest. HostileLine builds one spoilt quest line, Push syncs several
 * of them in a role message, and Tour walks the tabs and tries their controls. HostileQuestReplies
 * spoils the replies to claims and starts instead of the records. Both tests end on the server's
 * log of received commands, so what the client sends counts as well as what it draws.
 */
#include "base/Format.h"
#include "data/ids/RewardKind.h"
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "journey/events/QuestBookJourney.h"
#include "journey/events/SpoiltReplies.h"
#include "sandbox/sync/Elements.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/quests/QuestLineModel.h"

#include <climits>
#include <optional>

namespace velmor {
namespace {

using sandbox::Rewards;

constexpr int Huge = INT_MAX;
constexpr int UnknownId = 99'999;
constexpr int64_t FarFuture = 4'000'000'000LL;
constexpr int64_t FarPast = -4'000'000'000LL;

constexpr const char* Dialogs[] = {
    "MessageUI",          "MessageActionUI",   "ConfirmCashUI", "ConfirmCash2UI", "GiftCodeRewardsUI",
    "DailyRewardBonusUI", "QuestAssignHeroUI", "ItemInfoUI",    "InfoUI",         "EquipmentViewUI"};

/// One line as a server that ignores the tables could sync it.
struct HostileLine {
    int Id;
    /// By group: quest id, done, need, kind, seconds.
    std::vector<std::pair<int, std::vector<int>>> Quests;
    /// By quest id.
    std::vector<std::pair<int, Rewards>> Packs;
    // Left unset, a time is not written at all, which the client meets as an absent key and not as
    // a zero.
    std::optional<int64_t> BusyUntil, RenewAt;

    FBEncode Encoded() const
    {
        std::vector<FBEncode> packs;
        // The quest id goes in twice, as the key of the map element and again as its field 3.
        for (const auto& [questId, rewards] : Packs)
            packs.push_back(sandbox::GiftPackOf(rewards, MapElement(questId).addInt(3, questId)));
        FBEncode line = MapElement(Id).addInt(1, Id).addMapArrayInt(2, Quests).addArrayObject(4, packs);
        if (BusyUntil)
            line.addLong(5, *BusyUntil);
        if (RenewAt)
            line.addLong(6, *RenewAt);
        return line;
    }
};

class HostileQuestBook : public QuestBookJourney {
protected:
    // Syncs the lines under key 0 of the activity element, inside a RoleLoad message. `more` runs
    // once the lines are in and before the push, so that a test can add other keys to the same
    // element. The wait gives the client time to take the message in before anything is read.
    void Push(const std::vector<HostileLine>& lines, const std::function<void(FBEncode&)>& more = {})
    {
        std::vector<FBEncode> encoded;
        for (const HostileLine& line : lines)
            encoded.push_back(line.Encoded());
        FBEncode activity = SyncElement(ClientModel::PROP_ACTIVITY);
        activity.addArrayObject(0, encoded);
        if (more)
            more(activity);
        server.Push(Command::RoleLoad, FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, {activity}));
        ui.Wait(0.5);
    }

    /// Every tab, and each control that it offers. The records are sent again before each tab, for a claim's reply
    /// brings the sandbox's own.
    void Tour(std::string_view shot, const std::function<void()>& spoil)
    {
        // Spoilt before the book opens, so that its first drawing already meets these records.
        spoil();
        OpenBook();
        for (const char* tab :
             {"toggleNewBie", "toggleMain", "toggleDaily", "toggleAchievement", "toggleTimeLimit", "toggleGuild"}) {
            spoil();
            // Which tabs show depends on the records, so a missing toggle is passed over and does
            // not fail the tour.
            if (!ui.Shows(Format("QuestUI/{0}", tab)))
                continue;
            ShowTab(tab);
            ui.Shot(Format("events/quests/hostile/{0}-{1}", shot, tab));
            ui.ExpectTidy(tab);
            ui.TapEachAndClose(TabControls(), Dialogs, "QuestUI");
        }
        ui.CloseWithBack(Dialogs, "QuestUI");
        TapToLeave("QuestUI");
    }

    // Pairs six tabs with nine controls, 54 paths in all, whichever tab is showing; a tab need not
    // have each control that is listed for it.
    std::vector<std::string> TabControls()
    {
        std::vector<std::string> paths;
        for (const char* tab : {"tabNewBie", "tabMain", "tabDaily", "tabGoal", "tabTimeLimit", "tabGuild"})
            for (const char* control :
                 {"objGetReward[0]", "objGetReward[1]", "objDoQuest[0]", "objGetChapterRewards", "buttonReward1",
                  "buttonReward2", "buttonRefresh", "buttonSkip", "suggestQuest"})
                paths.push_back(Format("{0}/{1}", tab, control));
        return paths;
    }
};

TEST_F(HostileQuestBook, NonsenseInTheLinesShowsNothingWrongAndSendsNothingUnknown)
{
    EnterHome();
    std::vector<std::pair<int, std::vector<int>>> crowd;
    // Groups 100 to 3099 make 3000 entries of the same quest, each at 0 of 2, to crowd the main
    // list.
    for (int group = 100; group < 3100; ++group)
        crowd.push_back({group, {1001, 0, 2}});
    // The first four groups each break one rule: an id that the tables lack, progress below zero
    // against a huge need, a need of 0, and a record with no elements.
    crowd.push_back({1, {UnknownId, 5, 1}});
    crowd.push_back({2, {1021, -5, Huge}});
    crowd.push_back({3, {1041, Huge, 0}});
    crowd.push_back({4, {}});
    std::vector<int> claimedToday;
    // Ids 2000 to 6999 count as claimed, among them 2001 and 2021, which the daily line below
    // still lists.
    for (int i = 0; i < 5000; ++i)
        claimedToday.push_back(2000 + i);
    // A line's last two values are BusyUntil and RenewAt. The timed line is busy far into the
    // future with its renewal long past, and the guild line has them the other way round.
    const auto spoil = [&] {
        Push({{QuestLineId::Main, crowd},
              {QuestLineId::Daily,
               {{1, {2001, Huge, 1}}, {2, {2021, 3, 3}}, {3, {UnknownId, 1, 1}}},
               {{2001, {{RewardKind::Item, UnknownId, Huge}, {RewardKind::Resource, 4, -Huge}}},
                {UnknownId, {{RewardKind::Resource, 4, 10}}}}},
              {QuestLineId::Goal, {{1, {3001, Huge, 1}}, {2, {UnknownId, 1, 1}}, {3, {3021, -1, -1}}}},
              {QuestLineId::TimeLimited,
               {{1, {4001, 0, 1, 99, Huge}}, {2, {4021, 0, 1, -7, -50}}, {3, {4041, 0, 1, 5, 60}}, {4, {UnknownId}}},
               {{4001, {{RewardKind::Gem, UnknownId, Huge}, {RewardKind::Resource, 24, Huge}}},
                {4021, {{RewardKind::Resource, 2, -5}}},
                {UnknownId, {{RewardKind::Resource, 4, 10}}}},
               FarFuture,
               FarPast},
              {QuestLineId::GuildTimeLimited, {{1, {5001, 0, 1, 4, 60}}}, {{5001, {}}}, FarPast, FarFuture}},
             [&](FBEncode& activity) {
                 activity.addArrayInt(3, claimedToday).addArrayInt(4, {-1, 99}).addInt(46, 42);
             });
    };
    Tour("lines", spoil);

    for (const MsgDecode& claim : server.Received(Command::QuestReward))
        EXPECT_NE(claim.getInt(2), UnknownId) << "an unknown quest is never claimed";
    for (const MsgDecode& start : server.Received(Command::DoDelayQuest))
        EXPECT_EQ(start.getInt(2), QuestLineId::TimeLimited);
    EXPECT_TRUE(server.Received(Command::DoDelayQuest).empty()) << "a busy line starts nothing";
}

class HostileQuestReplies : public HostileQuestBook, public testing::WithParamInterface<SpoiltReply> {};

// Each claim and start answered with nonsense, and then answered again without being asked.
TEST_P(HostileQuestReplies, AreShownOnceAndChangeNothingThemselves)
{
    EnterHome();
    OpenBook();
    // The replies are set before the first tap, so that a claim or start finds its spoilt answer
    // waiting.
    for (const Command command : {Command::ChapterQuestReward, Command::QuestReward, Command::DailyQuestBonus,
                                  Command::DoDelayQuest, Command::RefreshDelayQuest, Command::SkipDelayQuest})
        server.ReplyNextWith(command, GetParam().Fields);
    ClaimFirst("tabNewBie");
    ShowTab("toggleDaily");
    ClaimFirst("tabDaily");
    ShowTab("toggleTimeLimit");
    TapToOpen("tabTimeLimit/TimeLimitQuestCell[0]/objDoQuest", "QuestAssignHeroUI");
    ui.Tap("QuestAssignHeroUI/heroSelectList/HeroSelectCell[0]");
    ui.Tap("QuestAssignHeroUI/buttonConfirm");
    ui.Wait(0.5);
    ui.Shot(Format("events/quests/hostile/reply-{0}", GetParam().Name));
    ui.ExpectTidy("the rewards of a start");
    ui.CloseWithBack(Dialogs, "QuestUI");
    // Replies that nobody asked for.
    server.Push(Command::QuestReward, GetParam().Fields);
    server.Push(Command::DoDelayQuest, GetParam().Fields);
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI")) << "a reply never asked for shows nothing";
    // The one start is the hero confirmed above; the pushed replies must not make the client send
    // another.
    EXPECT_EQ(server.Received(Command::DoDelayQuest).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileQuestReplies, SpoiltRewardReplies(), SpoiltReplyName);

} // namespace
} // namespace velmor
