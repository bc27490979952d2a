/*
 * Checks the sandbox's sample people and guilds as a freshly joined player sees them: consistent
 * names, letters and private chat, joining and founding guilds, and a gift tied to the weekend.
 * The fixture joins one player, and its helpers turn callback requests into calls that run frames
 * until an answer is there.
 */
#include "SandboxPlayer.h"
#include "data/ids/ResourceType.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/guild/GuildMember.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/ChatRecord.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/social/InboxModel.h"
#include "state/requests/chat/ChatService.h"
#include "state/requests/guild/GuildResponses.h"
#include "state/requests/guild/GuildState.h"
#include "state/requests/quests/QuestResponses.h"

#include <map>

namespace velmor {
namespace {

using testing::HasSubstr;

constexpr int FullGuild = 11;

/// The sandbox's sample players as a new role meets them, and the guild rules that a player tries first.
class SampleCast : public SandboxTest {
protected:
    SampleCast() { Join(); }

    const Ref<GuildModel>& Guild() { return Session().Guild().GuildData; }

    std::vector<Ref<GuildModel>> Board()
    {
        // Stays empty until the reply comes. A refusal stores an empty list, so the wait still
        // ends and the caller sees a board without guilds.
        std::optional<std::vector<Ref<GuildModel>>> board;
        Session().NET_FetchGuildList(0, 50, Owned([&](const FetchListGuildResponse& reply) {
                                         board = reply.Success() ? reply.ListGuild : std::vector<Ref<GuildModel>>{};
                                     }));
        Until([&] { return board.has_value(); });
        return *board;
    }

    /// False when the server refused, as its message says.
    bool Claim(int eventId)
    {
        std::optional<bool> claimed;
        Session().NET_GetEventReward(
            eventId, Owned([&](const ReceiveEventRewardResponse& reply) { claimed = reply.Success(); }));
        // A server error counts as the answer here, so the wait ends on a refusal even if the
        // response callback has not run. The text is kept in `error`.
        Until([&] {
            if (!Me().Dialogs.ServerErrors.empty()) {
                error = Me().Dialogs.ConfirmServerError().Message;
                claimed = false;
            }
            return claimed.has_value();
        });
        return *claimed;
    }
};

TEST_F(SampleCast, EachIdIsOnePersonInTheGuildTheFriendsAndTheChat)
{
    std::map<std::string, std::string> names;
    // `emplace` keeps the first name stored for an id, so each later sighting is compared with the
    // first. If "901" was met as one name, a second name for "901" fails and the message says
    // where.
    const auto meet = [&](const std::string& userId, const std::string& name, const char* where) {
        const auto [known, added] = names.emplace(userId, name);
        EXPECT_EQ(known->second, name) << userId << " in " << where;
    };
    ASSERT_TRUE(Guild());
    for (const auto& [key, member] : Guild()->Members())
        if (member->UserId() != Client().IndexModel().UserId())
            meet(member->UserId(), member->UserName(), "the guild");
    const CommunicationModel& relations = Client().CommunicationData();
    for (const auto& [key, friendOf] : relations.Friends())
        meet(friendOf->UserId(), friendOf->UserName(), "the friends");
    for (const Ref<ChatRecord>& line : Session().Chat().WorldChatHistory())
        meet(line->UserId(), line->UserName(), "the world chat");
    for (const Ref<ChatRecord>& line : Session().Chat().GuildChatHistory())
        meet(line->UserId(), line->UserName(), "the guild chat");
    // Letters without a sender id are left out; they would all share one key and clash whenever
    // their sender names differ.
    for (const auto& [key, letter] : Client().MailMsg().Inbox())
        if (!letter->SenderId().empty())
            meet(letter->SenderId(), letter->Sender(), "the mail");
    // Keeps the test from passing on empty lists, where none of the loops would compare anything.
    EXPECT_GE(names.size(), 6u);
}

TEST_F(SampleCast, ThoseShownOnlineTakeLettersAndPrivateLinesAndOneAnswers)
{
    Session().NET_SendMsg("901", "The ford", "Shall we meet?", Reply());
    EXPECT_TRUE(Outcome()) << error;
    Session().NET_SendMsg("904", "The ford", "Shall we meet?", Reply());
    EXPECT_FALSE(Outcome()) << "Ysolde left three hours ago";

    Session().CHAT_SendPrivate("Shall we meet?", "901", "Osric", {});
    // The channel may not exist yet, and its last line may be the player's own, so the wait holds
    // out for a last line written by "901".
    const auto answered = [&] {
        const Ref<PrivateChatChannel>* channel = Session().Chat().PrivateChat().Find("901");
        return channel && !(*channel)->ChatRecords.empty() && (*channel)->ChatRecords.back()->UserId() == "901";
    };
    Until(answered);
    EXPECT_EQ(Session().Chat().PrivateChat().Values().front()->ChatRecords.back()->UserName(), "Osric");
}

TEST_F(SampleCast, AFullGuildRefusesAJoinAndAFoundedOneIsOnTheBoard)
{
    // Out of the guild; the join that follows waits for the change.
    server.Edit([](sandbox::Role& role) {
        role.GuildId = 0;
        role.Stock[ResourceType::Cash] = 1'000'000;
    });
    Session().NET_JoinGuild(FullGuild, Reply());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("full"));

    Session().NET_CreateGuild("Owl Court", 3, Reply());
    ASSERT_TRUE(Outcome()) << error;
    bool listed = false;
    // A name alone would not do: the entry must also count exactly one member, the founder.
    for (const Ref<GuildModel>& guild : Board())
        listed |= guild->Name() == "Owl Court" && guild->NumOfMembers() == 1;
    EXPECT_TRUE(listed) << "the founded guild is on the board";
    EXPECT_EQ(Client().IndexModel().GuildFunc(), GuildModel::FuncPresident) << "the founder's own rank";
}

TEST_F(SampleCast, TheWeekendGiftIsClaimedOnlyAtTheWeekend)
{
    // The sandbox's clock starts on a Monday; the weekend's pack is bought.
    Edit([](sandbox::Role& role) { role.Seasonal.DailyRecords[18] = {0, 1, 1, 0, 0, 0}; });
    EXPECT_FALSE(Claim(11));
    // Five days of 86400 seconds lead from Monday to Saturday.
    Pass(5 * 86400);
    // The record is written again after the jump, so both claims meet the same purchase and differ
    // only in the day.
    Edit([](sandbox::Role& role) { role.Seasonal.DailyRecords[18] = {0, 1, 1, 0, 0, 0}; });
    EXPECT_TRUE(Claim(11));
}

} // namespace
} // namespace velmor
