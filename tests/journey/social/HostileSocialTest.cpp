/*
 * Feeds the client spoilt relations, chat lines and answers it never asked for, then checks that
 * the friends and chat screens stay tidy and show only what is valid. Relations go through the
 * game server as sync elements and chat lines through its separate chat side, so the chat tests
 * wait for the chat revision to rise before they look. Prepared replies and refusals apply to the
 * next request, which is why they are set before the tap that sends it. Where nothing should
 * change, a test reads the screen first and compares it afterwards.
 */
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "journey/social/ChatJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/social/CommunicationModel.h"

#include <climits>

namespace velmor {
namespace {

using testing::HasSubstr;

// Handed to TapEachAndClose as the windows that may come up during a tour of the controls.
constexpr const char* Dialogs[] = {
    "MessageUI",   "MessageActionUI", "AddNewChatPrivateUI", "InviteFriendUI", "InviteTeacherUI", "InviteStudentUI",
    "BlacklistUI", "OpponentInfoUI",  "FriendHelpUI",        "StudentHelpUI",  "ChatUI"};

/// A relation as a careless server may sync it: any field may be absent, out of range or full of markup.
FBEncode Member(int id, const std::string& userId, const std::string& name, int64_t status, int64_t glory, int warlord,
                int friendType, int cash)
{
    // Writes all its fields, so a record with absent ones has to be built by hand from MapElement.
    // The status goes in twice, as fields 5 and 12, and the id goes both to MapElement and into
    // field 0.
    return MapElement(id)
        .addInt(0, id)
        .addString(1, userId)
        .addString(2, name)
        .addInt(3, warlord)
        .addLong(4, glory)
        .addLong(5, status)
        .addInt(10, friendType)
        .addInt(11, cash)
        .addLong(12, status);
}

// Adds the push of relations to the chat fixture, so that one test can go from the friends screen
// to the chat's blacklist.
class HostileSocial : public ChatJourney {
protected:
    // Expects a finished sync element and sends it as a list of one under RoleLoad. The half
    // second gives the client time to take it in before the caller reads the screen.
    void PushRelations(const FBEncode& element)
    {
        server.Push(Command::RoleLoad,
                    FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, std::vector{element}));
        ui.Wait(0.5);
    }
};

// Pushes the same spoilt relations twice, first for the tour of the friends screen and then for
// the blacklist in the chat.
TEST_F(HostileSocial, SpoiltRelationsDrawInsideTheirRowsAndEveryControlStillWorks)
{
    EnterHome();
    std::vector<FBEncode> friends, requests, students;
    const std::string markup = Markup;
    // The divisors 2, 3, 5 and 7 share no factor, so the mixes of name, status, glory and type
    // repeat only after 210 rows, and 2,000 rows hold them all. Row 0 has 300 letters W, the
    // largest status and glory, type 0 and INT_MIN cash; row 1 has the markup, status 1, glory 0,
    // type 1 and INT_MIN + 1.
    for (int i = 0; i < 2'000; ++i)
        friends.push_back(Member(5'000 + i, Format("{0}", 5'000 + i), i % 2 ? markup : std::string(300, 'W'),
                                 i % 3 ? 1 : INT64_MAX, i % 5 ? 0 : INT64_MAX, 99'999, i % 7, INT_MIN + i));
    // The bar in the user id, the warlord of -1 and the type of 42 are each out of the ordinary in
    // a record that is otherwise complete.
    requests.push_back(Member(7, "7|x", markup, 0, INT64_MAX, -1, 42, 0));
    requests.push_back(MapElement(8).addInt(0, 8)); // no name, no id
    students.push_back(Member(9, "", "", 1, 0, 0, 3, INT_MAX));
    // Field 0 is a flat list that alternates ids and names, so its three strings make one pair,
    // "3001" with the markup, and one left over.
    const FBEncode spoilt = SyncElement(ClientModel::PROP_COMMUNICATION)
                                .addArrayString(0, {"3001", markup, "orphan"}) // an odd count
                                .addObject(5, FBEncode().addInt(0, 77).addString(2, markup))
                                .addArrayObject(6, students)
                                .addArrayObject(7, requests)
                                .addArrayObject(8, friends)
                                .addBoolean(9, true);
    PushRelations(spoilt);

    TapToOpen("HomeMenu/buttonFriends", "FriendsUI");
    // The same controls are tried on the three tabs, although a request and a friend do not call
    // for the same buttons.
    for (const char* tab : {"toggleMaster", "toggleFriends", "toggleRequests"}) {
        SCOPED_TRACE(tab);
        ui.Tap(Format("FriendsUI/{0}", tab));
        ui.Wait(0.5);
        ui.ExpectTidy(tab);
        std::vector<std::string> controls;
        for (const char* control : {"buttonChat", "buttonRemove", "buttonAccept", "buttonRefuse"})
            controls.push_back(Format("FriendsUI/FriendRow[0]/{0}", control));
        controls.push_back("FriendsUI/buttonAdd");
        controls.push_back("FriendsUI/buttonHelp");
        ui.TapEachAndClose(controls, Dialogs, "FriendsUI");
        // The gift button is not in the list above because its choices open inside FriendsUI and
        // not in a dialog. They are closed by their own button, or they would still be open when
        // the next tab is tapped.
        if (ui.Takes("FriendsUI/FriendRow[0]/buttonGift")) {
            ui.Tap("FriendsUI/FriendRow[0]/buttonGift");
            ui.TapEachAndClose({"FriendsUI/gift0", "FriendsUI/gift1", "FriendsUI/gift2"}, Dialogs, "FriendsUI");
            ui.Tap("FriendsUI/buttonCloseGift");
        }
    }
    ui.ShotWhenStill("social/hostile-friends");
    TapToLeave("FriendsUI");

    // The tour's answers brought the sandbox's own relations back.
    PushRelations(spoilt);
    // The chat has a connection of its own, which may come up later than the home screen.
    ui.WaitUntil([] { return IsChatConnected(); }, "the chat");
    TapToOpen("HomeChatPreview", "ChatUI");
    // Only the two characters up to the slash are compared, so the limit behind it is free to
    // change.
    EXPECT_EQ(ui.Read("ChatUI/textBlacklistCount").substr(0, 2), "1/") << "a lone id without a name is no pair";
    TapToOpen("ChatUI/buttonBlacklist", "BlacklistUI");
    // The tags must come back letter for letter, followed by the id in brackets; a name taken as
    // markup would read differently.
    EXPECT_EQ(ui.Read("BlacklistUI/BlacklistRow/textName"), markup + " (3001)");
    ui.ExpectTidy("the blacklist");
    TapToLeave("BlacklistUI");
}

// Begins with spoilt lines in the world, private and guild channels, then goes through the answers
// a tap on a sender can get: empty, about another player, refused and at last a good one.
TEST_F(HostileSocial, SpoiltChatLinesAreDrawnOnceAndNamePanelsOpenOnlyForWhatTheServerConfirms)
{
    EnterChat();
    const std::string markup = Markup;
    // Absent keys, ids with "|" and markup, a crown the tables lack, times at 1970 and far ahead, a huge line.
    const int before = Chat().ChatRevision();
    // A push whose record is present but has nothing in it, unlike a push without a record.
    server.Chat().Push(ChatCommand::World, FBEncode().addLong(0, 0).addObject(1, FBEncode()));
    server.Chat().Push(ChatCommand::World,
                       FBEncode().addObject(1, Record(0, "9|x", markup, std::string(3'000, 'W'), 999)));
    // Here the markup stands in the place of the sender's id, the name is empty and the time is
    // the largest a long can hold.
    server.Chat().Push(ChatCommand::World, FBEncode().addObject(1, Record(INT64_MAX, markup, "", markup)));
    server.Chat().Push(ChatCommand::Private, FBEncode().addObject(1, Record(5, "", "", "from nobody")));
    std::vector<FBEncode> flood;
    // The times repeat every five records while sender and text stay the same, so the 3,000
    // records are five different lines with 600 copies of each.
    for (int i = 0; i < 3'000; ++i)
        flood.push_back(Record(1'700'000'000 + i % 5, "6000", "Flood", "again and again"));
    server.Chat().Push(ChatCommand::GuildHistory, FBEncode().addArrayObject(0, flood));
    // Sleeps in real time so that the pushes can arrive, and steps the interface so that they are
    // handled. It stops when the revision has risen by four or after 50 rounds, so a missing push
    // cannot hang the test.
    for (int i = 0; i < 50 && Chat().ChatRevision() < before + 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ui.Step();
    }
    ui.Wait(0.5);
    ui.ExpectTidy("spoilt world lines");
    // Row 1 of the channels is the guild, where the flood went; row 0 is the world.
    ui.Tap("ChatUI/tableChannels/ChatCommonChannelRow[1]");
    ui.Wait(0.5);
    ui.ExpectTidy("a flooded guild");

    // A profile reply without a record, then one for somebody else, then a refusal.
    ui.Tap("ChatUI/tableChannels/ChatCommonChannelRow[0]");
    ui.Wait(0.5);
    // A well-formed line, needed so that there is a sender to tap; its id 901 is what the replies
    // are measured against.
    Hear(ChatCommand::World, "901", "Osric", "Who holds the bridge?");
    // Has to be set before the tap, because it takes the place of the answer to the next request.
    server.ReplyNextWith(Command::FetchOpponentInfo, FBEncode());
    TapSender("tabWorld", "Who holds");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("ChatUI/opponentName"));

    // The record is complete but its id is 66, while the player tapped is 901, so the panel must
    // stay shut.
    server.ReplyNextWith(
        Command::FetchOpponentInfo,
        FBEncode().addObject(0, FBEncode().addString(1, "66").addString(2, markup).addLong(10, INT64_MAX)));
    TapSender("tabWorld", "Who holds");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("ChatUI/opponentName")) << "a record of somebody else is no answer";

    // The markup now comes as the text of a refusal, with 4 as its status.
    server.RefuseNext(4, markup);
    TapSender("tabWorld", "Who holds");
    ui.WaitFor("MessageUI");
    // The server's own error text is drawn as the server wrote it, with its status.
    EXPECT_THAT(ui.Read("MessageUI/textMessage"), testing::EndsWith("(4)"));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("ChatUI/opponentName"));

    // A refused block changes nothing.
    TapSender("tabWorld", "Who holds");
    // The prepared replies are used up by now, so the same tap gets the ordinary answer and opens
    // the panel. This also shows that the three bad answers left nothing behind that blocks a
    // later one.
    ui.WaitFor("ChatUI/opponentName");
    server.RefuseNext(4, "No.");
    ui.Tap("ChatUI/buttonOpponentBlock");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    // The count has to wait for the server's consent: had the client blocked the player at the
    // tap, it would read 1 here.
    EXPECT_EQ(Client().CommunicationData().BlockedCount(), 0);
    ui.ExpectTidy("after the refusals");
}

// Sends values under the right keys but in the wrong type, then profiles that no tap asked for.
TEST_F(HostileSocial, ChatPushesOfWrongWidthsFromNobodyOrNeverAskedForFoolNothing)
{
    EnterChat();
    const std::string markup = Markup;
    const int before = Chat().ChatRevision();
    // A time sent as an int, an id as a number, a crown of 2^40, and a history that is one record, not a list.
    server.Chat().Push(ChatCommand::World, FBEncode().addObject(1, FBEncode()
                                                                       .addInt(0, 5)
                                                                       .addInt(1, 7)
                                                                       .addString(2, markup)
                                                                       .addLong(3, int64_t{1} << 40)
                                                                       .addString(4, "odd widths")));
    // Field 0 holds one record where the guild history above puts a list.
    server.Chat().Push(ChatCommand::Login, FBEncode().addObject(0, Record(6, "905", "Lone", "not a list")));
    server.Chat().Push(ChatCommand::Guild, FBEncode().addString(0, "no record"));
    // Private lines from nobody and from the player's own id, which no message could answer.
    server.Chat().Push(ChatCommand::Private, FBEncode().addObject(1, Record(7, "", markup, "from nobody")));
    // Uses the player's real id, so the line is well formed apart from naming its reader as the
    // sender.
    server.Chat().Push(ChatCommand::Private, FBEncode().addObject(1, Record(8, MyId(), markup, "from myself")));
    // Notices of unknown colours, counts at both ends, and a prize of the wrong width.
    for (int i = 0; i < 30; ++i)
        server.Chat().Push(ChatCommand::SystemNotice, FBEncode()
                                                          .addString(0, Format("Notice {0} {1}", i, markup))
                                                          .addInt(1, i % 3 ? 99 : -5)
                                                          .addInt(2, i % 2 ? INT_MIN : INT_MAX));
    // A prize too large for an int, followed by one that is text under the same key.
    server.Chat().Push(ChatCommand::JackpotPrize, FBEncode().addLong(0, INT64_MAX));
    server.Chat().Push(ChatCommand::JackpotPrize, FBEncode().addString(0, "lots"));
    // Waits for two changes and not for one per push, since pushes that are dropped need not raise
    // the revision. After 100 rounds it goes on regardless.
    for (int i = 0; i < 100 && Chat().ChatRevision() < before + 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ui.Step();
    }
    // Leaves time for the notices and prizes, which the loop above does not wait for.
    ui.Wait(3);
    ui.ExpectTidy("spoilt pushes");
    // Looks at the rows the window holds and not at the drawn cells, so a private channel that is
    // scrolled out of sight is found too.
    for (const ChatUI::ChannelRow& row : Window().Rows())
        EXPECT_NE(row.Kind, ChatUI::RowKind::Private) << "a channel opened for " << row.PartnerId;

    // A profile that nobody asked for opens no panel; one that comes twice shows the player who was tapped.
    server.Push(Command::FetchOpponentInfo,
                FBEncode().addObject(0, FBEncode().addString(1, "901").addString(2, markup).addLong(10, 5)));
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("ChatUI/opponentName"));
    Hear(ChatCommand::World, "901", "Osric", "Who holds the bridge?");
    TapSender("tabWorld", "Who holds");
    ui.WaitFor("ChatUI/opponentName");
    // Kept as the text to compare with once a second profile has come.
    const std::string shown = ui.Read("ChatUI/opponentName");
    // Comes while the panel of 901 is open and describes 902, so a client that shows whatever
    // arrives would now read Tamsin.
    server.Push(Command::FetchOpponentInfo,
                FBEncode().addObject(0, FBEncode().addString(1, "902").addString(2, "Tamsin").addLong(10, 5)));
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("ChatUI/opponentName"), shown);
    // Rules out that the two equal readings were both empty or both of the wrong player.
    EXPECT_THAT(shown, HasSubstr("901"));
    ui.ExpectTidy("after the profiles");
}

// The count is read after the spoilt push and before the unasked answers, so a difference can only
// come from the answers.
TEST_F(HostileSocial, RelationsOfWrongWidthsAndFriendRepliesNeverAskedForChangeNothingShown)
{
    EnterHome();
    // Numbers one width off, a flag sent as a number, a blacklist of numbers and a guild id past an int.
    const FBEncode spoilt = SyncElement(ClientModel::PROP_COMMUNICATION)
                                .addArrayInt(0, {1, 2, 3})
                                .addLong(1, int64_t{1} << 40)
                                .addArrayObject(8, {MapElement(31)
                                                        .addLong(0, 31)
                                                        .addString(1, "931")
                                                        .addString(2, "Wide")
                                                        .addLong(3, int64_t{1} << 40)
                                                        .addInt(4, INT_MAX)
                                                        .addInt(5, 7)
                                                        .addLong(10, int64_t{1} << 33)
                                                        .addLong(11, INT64_MAX)})
                                .addInt(9, 7);
    PushRelations(spoilt);
    TapToOpen("HomeMenu/buttonFriends", "FriendsUI");
    // The baseline for the unasked answers; it already includes whatever the spoilt relations did
    // to the count.
    const std::string master = ui.Read("FriendsUI/textCount");
    // Answers to requests that were never sent, repeated, each with nothing in it.
    for (int round = 0; round < 2; ++round)
        for (const Command unasked : {Command::FriendFetch, Command::FriendRequest, Command::FriendResponse,
                                      Command::Unfriend, Command::GiftToStudent, Command::UpdateBlacklist})
            server.Push(unasked, FBEncode().addInt(0, 1).addString(1, "931"));
    // One wait covers both rounds, twelve pushes in all, so a message raised by any of them has
    // time to appear.
    ui.Wait(1);
    EXPECT_FALSE(ui.Shows("MessageUI")) << "an answer nobody asked for is no error to show";
    EXPECT_EQ(ui.Read("FriendsUI/textCount"), master);
    ui.Tap("FriendsUI/toggleFriends");
    ui.Wait(0.5);
    ui.ExpectTidy("friends of odd widths");
    // The strings of this record have their right type and only its numbers are off, so the friend
    // must still be listed and not dropped as a whole.
    EXPECT_THAT(ui.Read("FriendsUI/tableFriends"), HasSubstr("Wide"));
    TapToLeave("FriendsUI");
}

} // namespace
} // namespace velmor
