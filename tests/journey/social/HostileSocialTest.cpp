#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "journey/social/ChatJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/social/CommunicationModel.h"

#include <climits>

namespace velmor {
namespace {

using testing::HasSubstr;

constexpr const char* Dialogs[] = {
    "MessageUI",   "MessageActionUI", "AddNewChatPrivateUI", "InviteFriendUI", "InviteTeacherUI", "InviteStudentUI",
    "BlacklistUI", "OpponentInfoUI",  "FriendHelpUI",        "StudentHelpUI",  "ChatUI"};

/// A relation as a careless server may sync it: any field may be absent, out of range or full of markup.
FBEncode Member(int id, const std::string& userId, const std::string& name, int64_t status, int64_t glory, int warlord,
                int friendType, int cash)
{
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

class HostileSocial : public ChatJourney {
protected:
    void PushRelations(const FBEncode& element)
    {
        server.Push(Command::RoleLoad,
                    FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, std::vector{element}));
        ui.Wait(0.5);
    }
};

TEST_F(HostileSocial, SpoiltRelationsDrawInsideTheirRowsAndEveryControlStillWorks)
{
    EnterHome();
    std::vector<FBEncode> friends, requests, students;
    const std::string markup = Markup;
    for (int i = 0; i < 2'000; ++i)
        friends.push_back(Member(5'000 + i, Format("{0}", 5'000 + i), i % 2 ? markup : std::string(300, 'W'),
                                 i % 3 ? 1 : INT64_MAX, i % 5 ? 0 : INT64_MAX, 99'999, i % 7, INT_MIN + i));
    requests.push_back(Member(7, "7|x", markup, 0, INT64_MAX, -1, 42, 0));
    requests.push_back(MapElement(8).addInt(0, 8)); // no name, no id
    students.push_back(Member(9, "", "", 1, 0, 0, 3, INT_MAX));
    const FBEncode spoilt = SyncElement(ClientModel::PROP_COMMUNICATION)
                                .addArrayString(0, {"3001", markup, "orphan"}) // an odd count
                                .addObject(5, FBEncode().addInt(0, 77).addString(2, markup))
                                .addArrayObject(6, students)
                                .addArrayObject(7, requests)
                                .addArrayObject(8, friends)
                                .addBoolean(9, true);
    PushRelations(spoilt);

    TapToOpen("HomeMenu/buttonFriends", "FriendsUI");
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
    ui.WaitUntil([] { return IsChatConnected(); }, "the chat");
    TapToOpen("HomeChatPreview", "ChatUI");
    EXPECT_EQ(ui.Read("ChatUI/textBlacklistCount").substr(0, 2), "1/") << "a lone id without a name is no pair";
    TapToOpen("ChatUI/buttonBlacklist", "BlacklistUI");
    EXPECT_EQ(ui.Read("BlacklistUI/BlacklistRow/textName"), markup + " (3001)");
    ui.ExpectTidy("the blacklist");
    TapToLeave("BlacklistUI");
}

TEST_F(HostileSocial, SpoiltChatLinesAreDrawnOnceAndNamePanelsOpenOnlyForWhatTheServerConfirms)
{
    EnterChat();
    const std::string markup = Markup;
    // Absent keys, ids with "|" and markup, a crown the tables lack, times at 1970 and far ahead, a huge line.
    const int before = Chat().ChatRevision();
    server.Chat().Push(ChatCommand::World, FBEncode().addLong(0, 0).addObject(1, FBEncode()));
    server.Chat().Push(ChatCommand::World,
                       FBEncode().addObject(1, Record(0, "9|x", markup, std::string(3'000, 'W'), 999)));
    server.Chat().Push(ChatCommand::World, FBEncode().addObject(1, Record(INT64_MAX, markup, "", markup)));
    server.Chat().Push(ChatCommand::Private, FBEncode().addObject(1, Record(5, "", "", "from nobody")));
    std::vector<FBEncode> flood;
    for (int i = 0; i < 3'000; ++i)
        flood.push_back(Record(1'700'000'000 + i % 5, "6000", "Flood", "again and again"));
    server.Chat().Push(ChatCommand::GuildHistory, FBEncode().addArrayObject(0, flood));
    for (int i = 0; i < 50 && Chat().ChatRevision() < before + 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ui.Step();
    }
    ui.Wait(0.5);
    ui.ExpectTidy("spoilt world lines");
    ui.Tap("ChatUI/tableChannels/ChatCommonChannelRow[1]");
    ui.Wait(0.5);
    ui.ExpectTidy("a flooded guild");

    // A profile reply without a record, then one for somebody else, then a refusal.
    ui.Tap("ChatUI/tableChannels/ChatCommonChannelRow[0]");
    ui.Wait(0.5);
    Hear(ChatCommand::World, "901", "Osric", "Who holds the bridge?");
    server.ReplyNextWith(Command::FetchOpponentInfo, FBEncode());
    TapSender("tabWorld", "Who holds");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("ChatUI/opponentName"));

    server.ReplyNextWith(
        Command::FetchOpponentInfo,
        FBEncode().addObject(0, FBEncode().addString(1, "66").addString(2, markup).addLong(10, INT64_MAX)));
    TapSender("tabWorld", "Who holds");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("ChatUI/opponentName")) << "a record of somebody else is no answer";

    server.RefuseNext(4, markup);
    TapSender("tabWorld", "Who holds");
    ui.WaitFor("MessageUI");
    // The server's own error text is drawn as the server wrote it, with its status.
    EXPECT_THAT(ui.Read("MessageUI/textMessage"), testing::EndsWith("(4)"));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("ChatUI/opponentName"));

    // A refused block changes nothing.
    TapSender("tabWorld", "Who holds");
    ui.WaitFor("ChatUI/opponentName");
    server.RefuseNext(4, "No.");
    ui.Tap("ChatUI/buttonOpponentBlock");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(Client().CommunicationData().BlockedCount(), 0);
    ui.ExpectTidy("after the refusals");
}

} // namespace
} // namespace velmor
