/*
 * Plays the chat window against the sandbox's chat server and compares what the screen shows with
 * the client's history and with the requests that reached the server. Each test goes through
 * EnterChat, which waits for the chat login and its first history. A line comes from the server
 * into the history and from there onto a row, so the tests wait for the history first and then
 * step a few frames before they read the window. Roles are changed by EditNewRoles before
 * EnterChat or by Edit after it. The ids 900, 901 and 902 stand for Maren, Osric and Tamsin.
 */
#include "journey/social/ChatJourney.h"
#include "data/VelmorSettings.h"
#include "data/ids/ResourceType.h"
#include "sandbox/servers/Wire.h"
#include "state/models/ClientModel.h"
#include "state/models/social/ChatRecord.h"
#include "state/models/social/CommunicationModel.h"

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The tests set these together with the role's level, so that glory and level agree.
constexpr int64_t LevelSevenGlory = 11'000;
constexpr int64_t LevelNineGlory = 31'000;

/// How often each line that has one of the prefixes occurs.
std::map<std::string, int> Counted(const std::vector<std::string>& lines, std::string_view prefix)
{
    std::map<std::string, int> counts;
    for (const std::string& line : lines) {
        if (const size_t at = line.find(prefix); at != std::string::npos)
            ++counts[line.substr(at)];
    }
    return counts;
}

std::vector<std::string> Texts(const std::vector<Ref<ChatRecord>>& records)
{
    std::vector<std::string> texts;
    for (const Ref<ChatRecord>& record : records)
        texts.push_back(record->ChatContent());
    return texts;
}

// Gives an empty text for an empty history, so that a wait can ask again and again while a login
// has yet to bring its lines.
std::string LastWorldLine(ChatService& chat)
{
    return chat.WorldChatHistory().empty() ? "" : chat.WorldChatHistory().back()->ChatContent();
}

TEST_F(ChatJourney, TheHomeLineOpensTheWorldHistoryAndEarlyMessagesWaitLongerEachTime)
{
    EnterChat();
    EXPECT_TRUE(ui.ShowsText("Who holds the river crossing now?"));
    EXPECT_TRUE(ui.ShowsText("Nobody for long. Bring archers."));
    ui.ShotWhenStill("social/chat-world");

    // The gaps count whole seconds: sending as one begins keeps "1 s later" inside the gap.
    ui.Type("ChatUI/inputChat", "Hold the ford");
    const int64_t second = services.Clock().UtcSeconds();
    ui.WaitUntil([&] { return services.Clock().UtcSeconds() != second; }, "the next second");
    ui.PressEnter();
    ui.WaitUntil([&] { return LastWorldLine(Chat()) == "Hold the ford"; }, "the echo");
    // The echo is in the history by now; the frames give the window time to draw its row and empty
    // the field.
    ui.Step(2);
    EXPECT_THAT(Lines("tabWorld").back(), HasSubstr("Hold the ford"));
    EXPECT_EQ(ui.Read("ChatUI/inputChat"), "");
    ui.Keys("Next");
    EXPECT_EQ(ui.Read("ChatUI/inputChat"), "Next") << "after Enter the field keeps the keys";

    // 1 s later the world refuses for 4 s, and a second try within them for 8 s; the text stays to be sent.
    for (const int wait : {4, 8}) {
        SCOPED_TRACE(wait);
        ui.Wait(1);
        Send("Again");
        ui.WaitFor("MessageUI");
        EXPECT_TRUE(ui.ShowsText(Format("Please wait {0} seconds", wait)));
        TapToLeave("MessageUI", "buttonConfirm");
        // Reads a single "Again" although "Next" was left in the field before the loop and Send
        // types the word a second time in the second round: typing through the driver replaces
        // what the field held.
        EXPECT_EQ(ui.Read("ChatUI/inputChat"), "Again");
    }
    // Sits out the whole of the last refusal, since another try within it would be refused as
    // well. The button is tapped without typing, which shows that the kept text can be sent as it
    // stands.
    ui.Wait(8);
    ui.Tap("ChatUI/buttonSend");
    ui.WaitUntil([&] { return LastWorldLine(Chat()) == "Again"; }, "the late message");
}

TEST_F(ChatJourney, TagsGoBeforeTheBadWordsAreStarredAndATagAloneSendsNothing)
{
    EnterChat();
    // The empty tag splits a bad word. With the tags gone it reads "lackwit", whose seven letters
    // become seven stars; were the words checked first, the two halves would pass and join up
    // afterwards.
    Send("a lack<>wit <b>here</b>");
    ui.WaitUntil([&] { return LastWorldLine(Chat()) == "a ******* here"; }, "the starred line");

    // A message that is not sent gives nothing to wait for, so the size is noted and compared
    // later. The first wait keeps clear of the gap after the starred line, the second gives an
    // unwanted echo time to arrive.
    const size_t lines = Chat().WorldChatHistory().size();
    ui.Wait(3);
    Send("<b>");
    ui.Wait(3);
    EXPECT_EQ(Chat().WorldChatHistory().size(), lines);
    EXPECT_FALSE(ui.Shows("MessageUI")) << "nothing was sent, so nothing waits";

    // The field holds no more than the sender takes.
    ui.Type("ChatUI/inputChat", std::string(140, 'x'));
    // The letter typed is one byte long, so the size of the string is also the number of
    // characters: 128 of the 140 are kept.
    EXPECT_EQ(ui.Read("ChatUI/inputChat").size(), 128u);
}

TEST_F(ChatJourney, WithoutTheChatServerTheWindowStaysShutAndATextStaysTyped)
{
    EnterChat();
    server.StopChat();
    // Typed while the client may still count itself connected, so the text has to outlast the drop
    // as well as the refused send.
    ui.Type("ChatUI/inputChat", "Anyone?");
    ui.WaitUntil([] { return !IsChatConnected(); }, "the chat to drop", 90);
    ui.Tap("ChatUI/buttonSend");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText("Chat is not connected yet."));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("ChatUI/inputChat"), "Anyone?");
    TapToLeave("ChatUI");

    // The tap that opened the window in EnterChat now ends in a message.
    ui.Tap("HomeChatPreview");
    ui.WaitFor("MessageUI");
    EXPECT_FALSE(ui.Shows("ChatUI"));
}

TEST_F(ChatJourney, OtherPlayersLinesMarkTheirChannelAndTwoInOneSecondBothShow)
{
    EnterChat();
    // Row 0 is the world and row 1 the guild. With the guild open, a world line has to raise the
    // mark on row 0, while a guild line goes straight to the screen.
    ui.Tap("ChatUI/tableChannels/ChatCommonChannelRow[1]");
    ui.Wait(0.3);
    EXPECT_TRUE(ui.ShowsText("We march at dusk."));

    // Both lines carry this same time, so a check for repeats that went by time alone would
    // swallow the second, and Hear would then wait in vain for the history to change.
    const int64_t second = Client().ServerNow();
    Hear(ChatCommand::World, "901", "Osric", "First of two", second);
    Hear(ChatCommand::World, "902", "Tamsin", "Second of two", second);
    EXPECT_TRUE(ui.Shows("ChatUI/tableChannels/ChatCommonChannelRow[0]/objNew"));
    EXPECT_FALSE(ui.Shows("ChatUI/tableChannels/ChatCommonChannelRow[1]/objNew"));

    Hear(ChatCommand::Guild, "900", "Maren", "To the walls", second);
    EXPECT_TRUE(ui.ShowsText("To the walls")) << "the open channel shows it at once";

    ui.Tap("ChatUI/tableChannels/ChatCommonChannelRow[0]");
    ui.Wait(0.3);
    const std::vector<std::string> lines = Lines("tabWorld");
    // Stops the test here if lines are missing, since the index size() - 2 below would wrap round
    // with fewer than two.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines[lines.size() - 2], HasSubstr("First of two"));
    EXPECT_THAT(lines.back(), HasSubstr("Second of two"));
    EXPECT_FALSE(ui.Shows("ChatUI/tableChannels/ChatCommonChannelRow[0]/objNew"));
}

TEST_F(ChatJourney, ATappedNameOpensItsPanelWhoseActionsReachTheServer)
{
    EnterChat();
    TapSender("tabWorld", "Who holds");
    ui.WaitFor("ChatUI/opponentName");
    // The server is asked by the sender's id, not by the name that was tapped.
    EXPECT_EQ(server.Received(Command::FetchOpponentInfo).back().getString(0), "901");
    EXPECT_THAT(ui.Read("ChatUI/opponentName"), HasSubstr("Osric("));
    EXPECT_THAT(ui.Read("ChatUI/opponentName"), HasSubstr("(901)"));
    EXPECT_FALSE(ui.Shows("ChatUI/buttonOpponentFriend")) << "Osric is a friend already";
    EXPECT_EQ(ui.Read("ChatUI/buttonOpponentTeacher"), "Take as Student") << "a teacher may take Osric on";
    ui.ShotWhenStill("social/chat-name-panel");

    TapToOpen("ChatUI/buttonOpponentInfo", "OpponentInfoUI");
    EXPECT_THAT(ui.Read("OpponentInfoUI/opponentName"), HasSubstr("Osric"));
    EXPECT_FALSE(ui.Shows("OpponentInfoUI/objBtnAtk"));
    TapToLeave("OpponentInfoUI");
    // The name panel is gone once the info window is left, so each further action has to tap the
    // sender again.
    EXPECT_FALSE(ui.Shows("ChatUI/opponentName"));

    // Tamsin is no friend: ask, then block her, and her lines leave the world channel.
    TapSender("tabWorld", "Bring archers");
    ui.WaitFor("ChatUI/opponentName");
    ui.Tap("ChatUI/buttonOpponentFriend");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText("Your friend request has been sent."));
    EXPECT_EQ(server.Received(Command::FriendRequest).back().getString(0), "902");
    // The number is the kind of request: 1 asks for friendship, while the teacher offers tested
    // further down send 2 and 3.
    EXPECT_EQ(server.Received(Command::FriendRequest).back().getInt(1), 1);
    TapToLeave("MessageUI", "buttonConfirm");

    TapSender("tabWorld", "Bring archers");
    ui.WaitFor("ChatUI/opponentName");
    ui.Tap("ChatUI/buttonOpponentBlock");
    // Waits for the client's own blacklist rather than for the request to be sent, because the
    // lines are hidden by what the client holds.
    ui.WaitUntil([&] { return Client().CommunicationData().Contains("902"); }, "the block");
    ui.Step(2);
    EXPECT_FALSE(ui.ShowsText("Bring archers"));
    EXPECT_EQ(ui.Read("ChatUI/textBlacklistCount"), Format("1/{0}", VelmorSettings::BlacklistCount()));

    // One's own name does nothing.
    const size_t fetches = server.Received(Command::FetchOpponentInfo).size();
    Send("It is me");
    ui.WaitUntil([&] { return LastWorldLine(Chat()) == "It is me"; }, "the echo");
    ui.Step(2);
    TapSender("tabWorld", "It is me");
    EXPECT_EQ(server.Received(Command::FetchOpponentInfo).size(), fetches);
    EXPECT_FALSE(ui.Shows("ChatUI/opponentName"));
}

TEST_F(ChatJourney, TheTeacherOfferFollowsBothLevels)
{
    EnterChat();
    // Maren (900) has the glory of a teacher, Osric (901) that of a student.
    struct Case {
        int myLevel;
        const char* other;
        const char* caption;
        int kind;
    };
    // At level 7 the player asks Maren to teach, which is kind 2; at level 9 the player offers to
    // take Osric on, which is kind 3.
    for (const Case& shown : {Case{7, "900", "Ask to Teach", 2}, Case{9, "901", "Take as Student", 3}}) {
        SCOPED_TRACE(shown.myLevel);
        Edit([&](sandbox::Role& role) {
            role.Stock[ResourceType::Glory] = shown.myLevel == 7 ? LevelSevenGlory : LevelNineGlory;
            role.Level = shown.myLevel;
            // Without a teacher in the way, the offer depends on the two levels alone.
            role.Social.Teacher.reset();
        });
        // The level in the text makes each round's line different. TapSender takes the first line
        // that matches, so a repeated text would lead it back to the sender of the first round.
        Hear(ChatCommand::World, shown.other, "Other", Format("Need a hand, {0}?", shown.myLevel));
        TapSender("tabWorld", Format("Need a hand, {0}?", shown.myLevel));
        ui.WaitFor("ChatUI/buttonOpponentTeacher");
        EXPECT_EQ(ui.Read("ChatUI/buttonOpponentTeacher"), shown.caption);
        ui.Tap("ChatUI/buttonOpponentTeacher");
        ui.WaitFor("MessageUI");
        EXPECT_EQ(server.Received(Command::FriendRequest).back().getInt(1), shown.kind);
        TapToLeave("MessageUI", "buttonConfirm");
    }
}

TEST_F(ChatJourney, APrivateChannelKeepsItsPartnerWhenAStrangerWritesFirst)
{
    EnterChat();
    // The id dialog refuses one's own id, a blocked player and a stranger to the server.
    Edit([](sandbox::Role& role) { role.Social.Blacklist = {{"902", "Tamsin"}}; });
    struct Case {
        std::string id;
        const char* says;
    };
    for (const Case& refused : {Case{MyId(), "That is your own id."}, Case{"902", "You have blocked this player."},
                                Case{"4242", "No player has this id."}}) {
        SCOPED_TRACE(refused.id);
        TapToOpen("ChatUI/ChatActionRow[0]", "AddNewChatPrivateUI");
        ui.Type("AddNewChatPrivateUI/inputUserId", refused.id);
        ui.Tap("AddNewChatPrivateUI/buttonConfirm");
        ui.WaitUntil([&] { return ui.ShowsText(refused.says); }, refused.says);
        // The dialog outlives a refusal and the press of Back, so it has to be left by itself
        // before the next id is tried.
        ui.PressBack();
        ui.Wait(0.5);
        TapToLeave("AddNewChatPrivateUI");
    }

    TapToOpen("ChatUI/ChatActionRow[0]", "AddNewChatPrivateUI");
    ui.Type("AddNewChatPrivateUI/inputUserId", "901");
    ui.Tap("AddNewChatPrivateUI/buttonConfirm");
    ui.WaitUntilGone("AddNewChatPrivateUI");
    ui.Step(2);
    EXPECT_EQ(Window().Selected().PartnerId, "901");
    EXPECT_EQ(ui.Read("ChatUI/tableChannels/ChatPrivateRow[0]/textName"), "Osric");

    // The draft is typed before the stranger writes, so that the push could disturb both the
    // selection and the text.
    ui.Type("ChatUI/inputChat", "For you only");
    Hear(ChatCommand::Private, "777", "Wren", "Hello stranger");
    // Row 0 was Osric's until Wren's channel took its place. A selection kept as a row number
    // would now point at Wren; kept by partner, it still points at Osric.
    EXPECT_EQ(Window().Selected().PartnerId, "901");
    EXPECT_EQ(ui.Read("ChatUI/inputChat"), "For you only");
    EXPECT_EQ(ui.Read("ChatUI/tableChannels/ChatPrivateRow[0]/textName"), "Wren") << "the newest channel comes first";
    EXPECT_TRUE(ui.Shows("ChatUI/tableChannels/ChatPrivateRow[0]/objNew"));
    EXPECT_FALSE(ui.ShowsText("Hello stranger")) << "Osric's channel stays on screen";

    // Names in a private channel are not links to a panel.
    ui.Tap("ChatUI/tableChannels/ChatPrivateRow[0]");
    ui.Wait(0.3);
    EXPECT_TRUE(ui.ShowsText("Hello stranger"));
    const size_t fetches = server.Received(Command::FetchOpponentInfo).size();
    // TapSender needs a link to tap, so the name does carry one here; what must not follow is a
    // fetch of the player behind it.
    TapSender("tabPrivate", "Hello stranger");
    EXPECT_EQ(server.Received(Command::FetchOpponentInfo).size(), fetches);

    ui.Tap("ChatUI/tableChannels/ChatPrivateRow[0]/buttonRemove");
    ui.WaitFor("MessageActionUI");
    ui.Tap("MessageActionUI/firstAction");
    ui.WaitUntilGone("MessageActionUI");
    ui.Step(2);
    // Removing the open channel leaves nothing selected, so the window falls back to the world.
    // Osric's channel has to survive the removal.
    EXPECT_EQ(Window().Selected().Kind, ChatUI::RowKind::World);
    EXPECT_FALSE(Chat().PrivateChat().Contains("777"));
    EXPECT_TRUE(Chat().PrivateChat().Contains("901"));
}

TEST_F(ChatJourney, CallsShareOneWaitAndFollowLevelAndGuild)
{
    // Level 7 with neither teacher nor guild brings up both call rows. It is set before EnterChat,
    // as it applies to new roles.
    server.EditNewRoles([](sandbox::Role& role) {
        role.Stock[ResourceType::Glory] = LevelSevenGlory;
        role.Level = 7;
        role.Social.Teacher.reset();
        role.GuildId = 0;
    });
    EnterChat();
    const std::vector<ChatUI::RowKind> expected = {ChatUI::RowKind::World, ChatUI::RowKind::Guild,
                                                   ChatUI::RowKind::AddPrivate, ChatUI::RowKind::FindTeacher,
                                                   ChatUI::RowKind::FindGuild};
    std::vector<ChatUI::RowKind> kinds;
    for (const ChatUI::ChannelRow& row : Window().Rows())
        kinds.push_back(row.Kind);
    EXPECT_EQ(kinds, expected);

    // Action rows are counted apart from the channels: 0 adds a private chat, 1 calls for a
    // teacher and 2 calls for a guild.
    ui.Tap("ChatUI/ChatActionRow[1]");
    ui.WaitUntil([&] { return LastWorldLine(Chat()).find("looking for a teacher") != std::string::npos; }, "the call");
    EXPECT_THAT(LastWorldLine(Chat()), testing::StartsWith("<color=#7ED044><i>"));
    ui.Step(2);
    EXPECT_THAT(Lines("tabWorld").back(), HasSubstr("looking for a teacher"));

    ui.Wait(10);
    ui.Tap("ChatUI/ChatActionRow[2]");
    ui.WaitFor("MessageUI");
    // The teacher call started a wait of 600 s, and 10 s of it have passed. The guild call is
    // refused with the remaining 590 although it was not made before, since both share the one
    // wait.
    EXPECT_TRUE(ui.ShowsText("Please wait 590 seconds")) << ui.Read("MessageUI");
}

TEST_F(ChatJourney, ACutDatagramOrOneThatHoldsNoFrameCostsOnlyAReconnect)
{
    EnterChat();
    const FBEncode line = FBEncode().addLong(0, 0).addObject(1, Record(Client().ServerNow(), "901", "Osric", "Cut"));
    // One datagram is a proper frame that loses its second half, the other a few bytes that make
    // no frame at all.
    Bytes cut = sandbox::PushFrame(static_cast<int>(ChatCommand::World), line);
    cut.resize(cut.size() / 2);
    const Bytes noFrame = {0x07, 0x01, 0x02};
    for (const Bytes& spoilt : {cut, noFrame}) {
        // Counted before the push: the old link may still look connected for some frames, so
        // IsChatConnected alone could end the wait before the new login.
        const int logins = server.Chat().Logins();
        server.Chat().PushBytes(spoilt);
        server.Chat().Speak("902", "Tamsin", 0, "Right behind it");
        ui.WaitUntil([&] { return server.Chat().Logins() > logins && IsChatConnected(); }, "a new chat login", 30);
        // The size tells the two rounds apart, so the wait cannot be met by the line of the round
        // before.
        const std::string after = Format("After {0} bytes", spoilt.size());
        server.Chat().Speak("901", "Osric", 0, after);
        ui.WaitUntil([&] { return LastWorldLine(Chat()) == after; }, after);
        ui.Step(2);
        EXPECT_THAT(Lines("tabWorld").back(), HasSubstr(after));
    }
}

TEST_F(ChatJourney, OverALossyLinkEveryLineAfterTheFirstReconnectShowsOnce)
{
    EnterChat();
    // Over a lossy link an answer may never come; waiting for one would stop the clocks that the client's own
    // time-outs run on. The servers are still served every frame.
    ui.HoldClocksWhile([this] {
        server.Poll();
        return false;
    });
    server.Chat().SetFaults({.Cut = 0.1, .Drop = 0.1, .Double = 0.25, .Reorder = 0.25, .Seed = 37});
    const int firstLogins = server.Chat().Logins();
    // Speaks once a second until a fault has forced a new login. The limit ends the loop should
    // the link hold, and the "Before" texts lack the prefix that is counted later.
    for (int said = 0; server.Chat().Logins() == firstLogins; ++said) {
        ASSERT_LT(said, 120) << "the link never broke";
        server.Chat().Speak("901", "Osric", 0, Format("Before {0}", said));
        ui.Wait(1);
    }

    std::vector<std::string> said;
    for (int i = 0; i < 16; ++i) {
        said.push_back(Format("Line {0:00}", i));
        server.Chat().Speak(i % 2 ? "901" : "902", i % 2 ? "Osric" : "Tamsin", 0, said.back());
        ui.Wait(1);
        // Checks for repeats alone while the link is lossy: a line that is missing so far has no
        // entry in the map and passes.
        for (const auto& [text, count] : Counted(Lines("tabWorld"), "Line "))
            EXPECT_EQ(count, 1) << text << " after " << said.back();
    }
    // A datagram lost whole is noticed by nobody: the history of the next login brings its line.
    server.Chat().SetFaults({});
    const int logins = server.Chat().Logins();
    // A spoilt datagram forces a new login, now without faults. The history must have lines again
    // before it is read, since the login may be counted before they arrive.
    server.Chat().PushBytes({0x07});
    ui.WaitUntil([&] { return server.Chat().Logins() > logins && !Chat().WorldChatHistory().empty(); },
                 "the last chat login", 30);
    ui.Step(2);
    const std::map<std::string, int> held = Counted(Texts(Chat().WorldChatHistory()), "Line ");
    // Equal sizes rule out extra texts; the loop then asks for each line by name, and a missing
    // one counts as 0 instead of throwing.
    EXPECT_EQ(held.size(), said.size());
    for (const std::string& text : said)
        EXPECT_EQ(held.contains(text) ? held.at(text) : 0, 1) << text;
    EXPECT_THAT(Lines("tabWorld").back(), HasSubstr(said.back()));
}

} // namespace
} // namespace velmor
