/*
 * Takes the client through login, role loading and the chat login, with good replies, bad replies
 * and lost connections. A successful login stores the session and sets the server clock; push 68
 * then loads the role, which starts the chat login and, for a guild member, a guild fetch. Tests
 * that need only a role skip the login and so hold no token. Time-outs and retries are tested by
 * advancing time in steps that end just before and just after a deadline.
 */
#include "data/VelmorSettings.h"
#include "data/text/TextData.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/NetUDPClient.h"
#include "framework/net/Session.h"
#include "state/requests/Connection.h"
#include "state/requests/WiredPlayer.h"
#include "state/requests/account/AccountResponses.h"
#include "state/requests/chat/ChatService.h"
#include "state/requests/guild/GuildState.h"

namespace velmor {

namespace {

class Login : public WiredPlayer {
protected:
    Login()
    {
        // Fixed numbers, because the version is part of the bytes that the tests compare.
        auto& build = VelmorSettings::Instance().ActiveAppConfig;
        build.VerMajor = 1;
        build.VerMinor = 2;
        build.VerBuild = 3;
    }

    Session& NetSession() { return player.Network().NetSession(); }

    void LogIn()
    {
        player.NET_Login("ann", "secret", false, {});
        Answer(NextRequest(),
               Ok(FBEncode().addLong(0, 1000).addString(1, "u").addString(3, "token").addBoolean(7, true)));
    }
};

TEST_F(Login, EachWayInWritesItsOwnKeysInOrder)
{
    // The platform number depends on where the test runs, so it is formatted in instead of being
    // written out.
    const std::string device = Format(" 0701{0:X2} 09070164 ", VelmorSettings::ClientPlatform());
    const std::string version = " 080705312E322E33 ";
    NetSession().SetUserId("u");

    player.NET_CheckSession({});
    EXPECT_EQ(NextRequest().OwnFields, Hex("00070175" + device + version + "0B0102"));
    player.NET_Login("", "", true, {});
    EXPECT_EQ(NextRequest().OwnFields, Hex("010700 020700 060001" + device + version + "0B0102"));
    player.NET_LoginByFacebook("a", "b", "c", {});
    EXPECT_EQ(NextRequest().OwnFields, Hex("03070161 04070162" + device + "0A070163" + version + "0B0102"));
    // The last byte follows the language: 01 for id 0 here, 04 for id 2 below.
    Locale::SetLanguageId(0);
    player.NET_LoginByApple("a", "b", "c", {});
    EXPECT_EQ(NextRequest().OwnFields, Hex("0C070161 0D070162" + device + "0E070163" + version + "0B0101"));
    Locale::SetLanguageId(2);
    player.NET_LoginByGoogle("a", "b", {});
    const Received google = NextRequest();
    EXPECT_EQ(google.OwnFields, Hex("0F070161 10070162" + device + version + "0B0104"));
    EXPECT_EQ(google.Cmd, 1);
    EXPECT_FALSE(dialogs.IsLoading);
}

TEST_F(Login, SuccessKeepsTheSessionAndFailureForgetsIt)
{
    LogIn();
    EXPECT_EQ(NetSession().Value(), "token");
    EXPECT_EQ(NetSession().Email(), "ann");
    // The reply's time counts from the server's own epoch, 1388509200, so 1000 becomes this value.
    EXPECT_EQ(player.Client().ServerNow(), 1388510200);
    EXPECT_TRUE(player.IsBanIAP);
    EXPECT_EQ(LoadRole().OwnFields, Hex("0007026D65 01070164 020705746F6B656E 030705312E322E33"));

    // A session from the earlier login exists at this point, so the empty token below proves that
    // the failure cleared it.
    player.NET_LoginByGoogle("a", "b", {});
    Answer(NextRequest(), Refused(7));
    EXPECT_EQ(dialogs.ConfirmServerError().Message, "Unknown server error! (7)");
    EXPECT_EQ(NetSession().Value(), "");
    EXPECT_EQ(flow.GoogleSignOuts, 1);
}

// Each of these once passed for a success: a status read short, or a time that set the clock to nonsense.
TEST_F(Login, AnUnreadableStatusOrAnImpossibleTimeFailsTheLogin)
{
    // The start of the year 2100 in server time; a time one second later is refused.
    constexpr int64_t Year2100 = 4102444800 - MsgDecode::ServerEpoch;
    const std::pair<FBEncode, std::string> replies[] = {
        {FBEncode().addLong(NetMessage::PROP_HEADER_STATUS, int64_t{1} << 40).addLong(0, 1000),
         "Unknown server error! (-2)"},
        {Ok(FBEncode().addString(0, "1000")), "The server sent an impossible time! (-3)"},
        {Ok(FBEncode().addLong(0, -1000)), "The server sent an impossible time! (-3)"},
        {Ok(FBEncode().addLong(0, Year2100 + 1)), "The server sent an impossible time! (-3)"},
        {Ok(FBEncode().addLong(0, std::numeric_limits<int64_t>::max() / 2)),
         "The server sent an impossible time! (-3)"},
    };
    for (const auto& [fields, error] : replies) {
        // The clock is compared with its value before the attempt, since a refused login must
        // leave both the time and its difference untouched.
        const int64_t before = player.Client().ServerNow();
        player.NET_Login("ann", "secret", false, {});
        Answer(NextRequest(), FBEncode(fields).addString(1, "u").addString(3, "token"));
        EXPECT_EQ(dialogs.ConfirmServerError().Message, error);
        EXPECT_EQ(NetSession().Value(), "");
        EXPECT_EQ(player.Client().ServerNow(), before) << error;
        EXPECT_EQ(player.Client().DiffClientServerTime(), 0);
    }
    // The failures leave nothing behind that blocks a later login with a possible time.
    player.NET_Login("ann", "secret", false, {});
    Answer(NextRequest(), Ok(FBEncode().addLong(0, 1'800'000'000 - MsgDecode::ServerEpoch).addString(3, "token")));
    EXPECT_EQ(NetSession().Value(), "token");
    EXPECT_EQ(player.Client().ServerNow(), 1'800'000'000);
}

// The chat login carries the server's user id twice, so a long one makes a datagram that no socket sends.
TEST_F(Login, AChatLoginTooLargeForADatagramIsASendFailure)
{
    // Written twice, the id takes 80,000 bytes, while a UDP datagram over IPv4 carries at most
    // 65,507.
    Sync(SyncElement(ClientModel::PROP_INDEX).addString(1, std::string(40'000, 'u')));
    Push(68, Ok(WithSync(SyncElement(ClientModel::PROP_INDEX).addInt(9, 1))));
    const NetUDPClient& chatClient = player.Network().NetChatClient();
    UpdateUntil([&] { return chatClient.Disconnected(); });
    EXPECT_EQ(chatClient.NetErrorCode(), NET_ERROR_SEND);
    EXPECT_EQ(chatClient.NetError(), "Message too long");
}

TEST_F(Login, AGuildMembersRoleIsLoadedOnlyWithTheGuildsReply)
{
    Sync(SyncElement(ClientModel::PROP_COMMUNICATION).addInt(1, 8));
    LoadRole();
    EXPECT_FALSE(player.IsRoleLoaded);
    // This answers the guild fetch that the role push set off for guild 8; until then the role
    // does not count as loaded.
    Answer(NextRequest(), Ok(FBEncode().addObject(0, FBEncode().addInt(12, 4))));
    EXPECT_TRUE(player.IsRoleLoaded);
    EXPECT_TRUE(player.Guild().GuildData);
    EXPECT_EQ(flow.RolesArrived, 1);
    // A second role push fetches the guild again, but the role stays loaded meanwhile.
    Push(68, Ok());
    EXPECT_EQ(NextRequest().Cmd, 93);
    EXPECT_TRUE(player.IsRoleLoaded);

    PushChat(11, Ok(FBEncode().addObject(0, FBEncode().addLong(0, 5))));
    ASSERT_EQ(player.Chat().GuildChatVersion(), 5);
    // Guild id 0 means the player has left: guild and guild chat go without any request to quit.
    Sync(SyncElement(ClientModel::PROP_COMMUNICATION).addInt(1, 0));
    EXPECT_FALSE(player.Guild().GuildData);
    EXPECT_TRUE(player.Chat().GuildChatHistory().empty());
}

TEST_F(Login, ARoleOfAnUnknownKingdomIsRefused)
{
    Push(68, Ok(WithSync(SyncElement(ClientModel::PROP_INDEX).addInt(9, 999))));
    EXPECT_FALSE(player.IsRoleLoaded);
    EXPECT_EQ(flow.RolesArrived, 0);
    // Only confirming the error leads back to the login.
    dialogs.ConfirmServerError();
    EXPECT_EQ(flow.ReturnsToLogin, 1);
}

TEST_F(Login, OnlyARiseAfterTheFirstLoadIsALevelGained)
{
    // The first 5 is the initial load and the second changes nothing, so 7 is the only gain
    // reported.
    for (const int level : {5, 5, 7})
        Sync(SyncElement(ClientModel::PROP_GAME).addInt(10, level));
    EXPECT_EQ(flow.LevelsGained, std::vector{7});
}

TEST_F(Login, AChatLoginWithoutAReplyIsSentAgainOnANewLink)
{
    EXPECT_EQ(LoadRole().Cmd, 16);
    const NetUDPClient& chatClient = player.Network().NetChatClient();
    // At 60 seconds the unanswered login still holds the link; one second more ends it.
    Advance(60);
    EXPECT_TRUE(chatClient.Connected());
    Advance(1);
    EXPECT_EQ(chatClient.NetError(), "Send time out!");

    // Leaves time for the delayed retry to begin.
    Advance(3.5);
    // The login goes out in the update after the link is up.
    UpdateUntil([&] { return chatClient.Connected() && !player.Network().IsConnecting(); });
    Received again = NextChatRequest();
    // Other chat requests may come first, so they are skipped until the login, command 16, turns
    // up.
    while (again.Cmd != 16)
        again = NextChatRequest();
    AnswerChat(again, Ok(FBEncode().addArrayObject(0, {FBEncode().addLong(0, 4).addString(4, "hi")})));
    EXPECT_EQ(player.Chat().WorldChatHistory().size(), 1u);
}

// The time-out after a login is shorter; a login on a new link waits as long as the first did.
TEST_F(Login, AChatLoginOnANewLinkWaitsAsLongAsTheFirst)
{
    AnswerChat(LoadRole(), Ok());
    NetUDPClient& chatClient = player.Network().NetChatClient();
    // Breaks the link by hand after an answered login, when the shorter time-out is in force.
    chatClient.NetTimeOut();
    Advance(1);
    Advance(3.5);
    // The login goes out in the update after the link is up.
    UpdateUntil([&] { return chatClient.Connected() && !player.Network().IsConnecting(); });
    Received again = NextChatRequest();
    while (again.Cmd != 16)
        again = NextChatRequest();
    // 31 seconds without a reply must not end the link; 61 in all must.
    Advance(31);
    EXPECT_TRUE(chatClient.Connected());
    Advance(30);
    EXPECT_EQ(chatClient.NetError(), "Send time out!");
}

TEST_F(Login, APendingChatRetryEndsWithTheLogout)
{
    LoadRole();
    player.Network().NetChatClient().NetTimeOut();
    Advance(1);
    player.Relogin();
    Connect();
    // Well beyond the 3.5 seconds in which the other tests see a retry, so a surviving one would
    // show here.
    Advance(10);
    EXPECT_TRUE(player.Network().NetChatClient().Disconnected());
    EXPECT_TRUE(dialogs.NetErrors.empty());
}

TEST_F(Login, AConnectThatHangsEndsAtItsDeadline)
{
    player.Relogin();
    // The server stops responding, so only the deadline can end this attempt: 30 seconds pass
    // without a failure, and the next one brings exactly one.
    game.Stall();
    int failures = 0;
    player.Network().ConnectServer(30, {}, Owned([&] { ++failures; }), {});
    Advance(30);
    EXPECT_EQ(failures, 0);
    Advance(1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(player.Network().NetClient().NetError(), TextData::getClientText(420));
}

TEST_F(Login, ARetryWithoutATokenLeadsBackToTheLogin)
{
    LoadRole();
    // No login came before, so there is no token to reconnect with. Losing the game link takes the
    // chat link down too, and confirming the error returns to the login.
    game.Close();
    UpdateUntil([&] { return !dialogs.NetErrors.empty(); });
    EXPECT_FALSE(player.Network().NetChatClient().Connected());
    EXPECT_EQ(dialogs.ConfirmNetError().Code, NET_ERROR_RECEIVE);
    EXPECT_EQ(flow.ReturnsToLogin, 1);
}

} // namespace

} // namespace velmor
