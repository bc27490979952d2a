/*
 * Sends chat requests and pushes chat messages over a test connection, then checks the bytes sent,
 * the histories kept and the versions that tell screens about news. The fixture loads a role first
 * and keeps the resulting chat login, which a test may answer with a history. Live lines come as
 * command 10 for the world, 11 for the guild and 12 for private talk, while 101 brings a guild
 * history. The TopBarQueue tests need no connection and check the order in which notices are
 * shown.
 */
#include "state/requests/chat/ChatService.h"
#include "data/VelmorSettings.h"
#include "engine/core/Time.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/ChatRecord.h"
#include "state/requests/WiredPlayer.h"
#include "state/requests/chat/ChatResponses.h"

#include <climits>

namespace velmor {

namespace {

FBEncode Line(int64_t time, const std::string& sender, const std::string& text = "")
{
    // The display name differs from the sender's id, so a test can tell which of the two was used.
    return FBEncode().addLong(0, time).addString(1, sender).addString(2, "Sir " + sender).addString(4, text);
}

std::string Texts(const std::vector<Ref<ChatRecord>>& records)
{
    std::string texts;
    for (const auto& record : records)
        texts += record->ChatContent();
    return texts;
}

class ChatChannels : public WiredPlayer {
protected:
    ChatService& service = player.Chat();
    // Loading the role makes the client send its chat login; it is kept unanswered so that each
    // test can choose the reply.
    const Received login = LoadRole();
};

TEST_F(ChatChannels, SendersWriteTheirFieldsAndDropAnOverlongText)
{
    EXPECT_EQ(login.Cmd, 16);
    // One character too many: nothing is sent, so the first request caught below is already the
    // world message "a".
    player.CHAT_SendWorld(std::string(129, 'x'), {});
    player.CHAT_SendWorld("a", {});
    player.CHAT_SendGuild("a", {});
    player.CHAT_SendPrivate("a", "b", "Bo", {});
    for (const auto& [cmd, fields] : {std::pair{10, "00070161"}, {11, "00070161"}, {12, "00070161 01070162"}}) {
        const Received request = NextChatRequest();
        EXPECT_EQ(request.Cmd, cmd);
        EXPECT_EQ(request.OwnFields, Hex(fields));
    }

    // 128 letters of three UTF-8 bytes each make 384 bytes, and the text still goes out: the limit
    // counts characters, not bytes.
    std::string longest;
    for (int letter = 0; letter < 128; ++letter)
        longest += "ệ";
    player.CHAT_SendGuild(longest, {});
    EXPECT_EQ(NextChatRequest().Cmd, 11);
}

TEST_F(ChatChannels, AHistoryIsSortedAndKeptWholeWithoutBlockedSenders)
{
    // The limit is below the three lines that remain of the history, yet all three stay. The next
    // live line then pushes out the oldest, turning "abc" into "bcd".
    VelmorSettings::Instance().ChatHistoryCount = 2;
    Sync(SyncElement(ClientModel::PROP_COMMUNICATION).addArrayString(0, {"pest", "Sir pest"}));
    AnswerChat(login, Ok(FBEncode().addArrayObject(
                          0, {Line(3, "x", "c"), Line(9, "pest", "!"), Line(1, "x", "a"), Line(2, "x", "b")})));
    EXPECT_EQ(Texts(service.WorldChatHistory()), "abc");
    // The blocked line had time 9; it must not count, so the version is the 3 of the newest line
    // kept.
    EXPECT_EQ(service.WorldChatVersion(), 3);

    PushChat(10, Ok(FBEncode().addObject(1, Line(4, "pest", "!"))));
    PushChat(10, Ok(FBEncode().addObject(1, Line(4, "x", "d"))));
    EXPECT_EQ(Texts(service.WorldChatHistory()), "bcd");
}

TEST_F(ChatChannels, ASecondMessageWithinTheSameSecondIsNoticed)
{
    PushChat(10, Ok(FBEncode().addObject(1, Line(4, "x", "a"))));
    // Both lines carry time 4, so the version cannot show the second one; only the revision
    // changes.
    const int drawn = service.ChatRevision();
    PushChat(10, Ok(FBEncode().addObject(1, Line(4, "x", "b"))));
    EXPECT_NE(service.ChatRevision(), drawn);
    EXPECT_EQ(service.LatestChat()->ChatContent(), "b");
    EXPECT_EQ(service.ChatVersion(), 4);
}

// A datagram may arrive twice, and the history of a new login repeats what was heard live.
TEST_F(ChatChannels, ALineHeardTwiceIsShownOnceAndLinesKeepTheirArrivalOrder)
{
    const FBEncode doubled = Line(5, "x", "b");
    AnswerChat(login, Ok(FBEncode().addArrayObject(0, {Line(1, "x", "a"), doubled, doubled})));
    // After "ab", d and c are added as they arrive, though c is older. The repeated b and d are
    // dropped, while the same text from another sender or at another time is a new line.
    for (const FBEncode& line :
         {Line(7, "x", "d"), Line(6, "x", "c"), doubled, Line(7, "x", "d"), Line(7, "y", "d"), Line(8, "x", "d")})
        PushChat(10, Ok(FBEncode().addObject(1, line)));
    EXPECT_EQ(Texts(service.WorldChatHistory()), "abdcdd");

    const FBEncode guildHistory = FBEncode().addArrayObject(0, {Line(2, "x", "g"), Line(3, "y", "h")});
    PushChat(101, Ok(guildHistory));
    PushChat(101, Ok(guildHistory));
    PushChat(11, Ok(FBEncode().addObject(0, Line(3, "y", "h"))));
    EXPECT_EQ(Texts(service.GuildChatHistory()), "gh");
}

TEST_F(ChatChannels, APrivateChannelIsThePartnersWhoeverSpeaks)
{
    player.CHAT_SendPrivate("a", "bo", "Bo", {});
    // The reply names the player as the sender, so the channel "bo" has to come from the request.
    AnswerChat(NextChatRequest(), Ok(FBEncode().addObject(1, Line(1, "me", "a"))));
    PushChat(12, Ok(FBEncode().addObject(1, Line(2, "bo", "b"))));
    PushChat(12, Ok(FBEncode().addObject(1, Line(3, "cy", "c"))));
    EXPECT_EQ(Texts(service.PrivateChat().At("bo")->ChatRecords), "ab");
    // The name given when sending stays, although the later push calls the partner "Sir bo".
    EXPECT_EQ(service.PrivateChat().At("bo")->ChannelName, "Bo");
    EXPECT_EQ(service.PrivateChat().At("cy")->ChannelName, "Sir cy");

    // Pushes from nobody and from the player's own id open no channel.
    const int channels = service.ChatChannelVersion();
    PushChat(12, Ok(FBEncode().addObject(1, Line(4, ""))));
    PushChat(12, Ok(FBEncode().addObject(1, Line(5, player.Client().IndexModel().UserId()))));
    EXPECT_EQ(service.PrivateChat().size(), 2u);
    EXPECT_EQ(service.ChatChannelVersion(), channels);
}

TEST_F(ChatChannels, ANewLoginEmptiesTheListsThatScreensHoldButNotWhatWasSeen)
{
    PushChat(11, Ok(FBEncode().addObject(0, Line(7, "x"))));
    PushChat(12, Ok(FBEncode().addObject(1, Line(8, "bo"))));
    service.ReadGuildChat();
    // Both lists are held across the login, as a screen would hold them, so they must be emptied
    // in place and not replaced.
    const auto& heldHistory = service.GuildChatHistory();
    const auto heldChannel = service.PrivateChat().At("bo");

    player.CHAT_Login();
    EXPECT_TRUE(heldHistory.empty());
    EXPECT_TRUE(heldChannel->ChatRecords.empty());
    // The history is empty by now, but the version read before the login, 7, is still what gets
    // saved.
    service.SaveGuildChatVersion();
    EXPECT_EQ(ChatService(player).SeenGuildChatVersion(), 7);
}

std::string ScrollAll(TopBarQueue& queue)
{
    std::string shown;
    while (const auto notice = queue.PopTopBarNotification()) {
        shown += notice->Message;
        // Ends one pass of the notice, so a message pushed with a count of 2 appears twice in the
        // result.
        notice->Progress = 1;
    }
    return shown;
}

TEST_F(ChatChannels, ALogoutLeavesNothingForTheNextPlayerToRead)
{
    PushChat(11, Ok(FBEncode().addObject(0, Line(1, "bo"))));
    PushChat(12, Ok(FBEncode().addObject(1, Line(2, "bo"))));
    ASSERT_EQ(service.PrivateChat().size(), 1u);

    player.Relogin();
    EXPECT_EQ(service.PrivateChat().size(), 0u);
    EXPECT_TRUE(service.GuildChatHistory().empty());
    EXPECT_FALSE(service.LatestChat());
}

TEST(TopBarQueue, ShowsTheUrgentFirstAndCutsALesserOneShort)
{
    TopBarQueue queue;
    queue.PushNotification("w", 3, 2);
    queue.PushNotification("a", 1, 1);
    queue.PushNotification("b", 1, 1);
    EXPECT_EQ(ScrollAll(queue), "abww");

    // The pass of "w" already under way is finished, then "u" takes over and the other four passes
    // of "w" are lost.
    for (const int urgent : {0, 1}) {
        queue.PushNotification("w", 3, 5);
        queue.PopTopBarNotification();
        queue.PushNotification("u", urgent, 2);
        EXPECT_EQ(ScrollAll(queue), "wuu");
    }
}

TEST(TopBarQueue, TheEleventhNoticeDropsTheOldestButTheCurrent)
{
    TopBarQueue queue;
    for (const char name : std::string("abcdefghijk")) {
        Time::BeginFrame(1);
        queue.PushNotification({name}, 3, 1);
    }
    // Ten notices remain: "k" pushes out "b", since "a" is first in turn and is spared.
    EXPECT_EQ(ScrollAll(queue), "acdefghijk");
}

TEST(TopBarQueue, ANoticeWithoutPassesLeftShowsOnceAndMakesWay)
{
    TopBarQueue queue;
    // INT_MIN is included because subtracting one more from it would overflow.
    for (const int count : {0, -3, INT_MIN})
        queue.PushNotification(std::to_string(count), 3, count);
    queue.PushNotification("w", 3, 2);
    EXPECT_EQ(ScrollAll(queue), "0-3" + std::to_string(INT_MIN) + "ww");
}

} // namespace

} // namespace velmor
