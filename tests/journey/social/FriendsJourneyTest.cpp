/*
 * Plays the friends window and the blacklist: tabs, gifts, requests, removals and blocks, with the
 * ids in the window's list compared with what the server received and what the client's model
 * holds. It builds on ChatJourney because the blacklist is opened from the chat window and a
 * friend's row leads into a chat. A role's relations are laid down before it enters home;
 * questions that ask for a choice are answered through Answer, after which the window can be read.
 */
#include "data/VelmorSettings.h"
#include "data/ids/ResourceType.h"
#include "data/tables/guild/TeacherGiftInfo.h"
#include "engine/widgets/Button.h"
#include "features/social/friends/FriendsUI.h"
#include "journey/social/ChatJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildMember.h"
#include "state/models/social/ChatRecord.h"
#include "state/models/social/CommunicationModel.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int64_t LevelSevenGlory = 11'000;

class FriendsJourney : public ChatJourney {
protected:
    void OpenFriends()
    {
        TapToOpen("HomeMenu/buttonFriends", "FriendsUI");
        ui.Wait(0.3);
    }

    // Hides ChatJourney's Window(), so in these tests the chat window has to be looked up by its
    // name.
    FriendsUI& Window() { return ui.Find("FriendsUI").Get<FriendsUI>(); }

    // Taken from the window's own list rather than from the rows on screen, in the order of that
    // list.
    std::vector<std::string> ShownIds()
    {
        std::vector<std::string> ids;
        for (const Ref<GuildMember>& member : Window().ListData())
            ids.push_back(member->UserId());
        return ids;
    }

    // A button that is not there fails the test by itself. Without that, expecting false would
    // pass on a mistyped path as readily as on a greyed button.
    bool Takes(std::string_view path)
    {
        const Node found = ui.Find(path);
        EXPECT_TRUE(found) << path;
        return found && Button(found).IsInteractable();
    }

    void Answer(std::string_view action)
    {
        ui.WaitFor("MessageActionUI");
        ui.Tap(Format("MessageActionUI/{0}", action));
        // The question has to be gone and the window below redrawn before a caller reads a count
        // or a row.
        ui.WaitUntilGone("MessageActionUI");
        ui.Step(2);
    }
};

TEST_F(FriendsJourney, ATeacherSeesStudentsFriendsAndRequestsAndAnswersThem)
{
    EnterHome();
    ASSERT_TRUE(ui.Shows("HomeMenu/objNotifyFriends")) << "a request waits";
    OpenFriends();
    // The number names the list that is fetched: 3 for the students shown here, 1 for the friends
    // further down.
    EXPECT_EQ(server.Received(Command::FriendFetch).back().getInt(0), 3);
    EXPECT_EQ(ui.Read("FriendsUI/textTitle"), "Teacher and Students");
    // Tamsin is online, Brannoc left an hour ago; his next gift is hours away.
    EXPECT_THAT(ShownIds(), ElementsAre("902", "903"));
    EXPECT_EQ(ui.Read("FriendsUI/textCount"), "2/30");
    EXPECT_TRUE(Takes("FriendsUI/FriendRow[0]/buttonGift"));
    EXPECT_FALSE(Takes("FriendsUI/FriendRow[1]/buttonGift"));
    ui.ShotWhenStill("social/friends-students");

    // A gift pays the student, and the button greys until tomorrow.
    ui.Tap("FriendsUI/FriendRow[0]/buttonGift");
    ui.WaitFor("FriendsUI/textGiftStudent");
    // The window counts gifts from 0 and the table from 1, so gift0 is the gift that the server
    // receives as 1.
    const TeacherGiftInfo& gift = TeacherGiftInfo::Get(1);
    ui.Tap("FriendsUI/gift0");
    ui.WaitFor("MessageActionUI");
    EXPECT_TRUE(ui.ShowsText(Format("to Tamsin?", gift.ResValue)));
    Answer("firstAction");
    EXPECT_EQ(server.Received(Command::GiftToStudent).back().getString(0), "902");
    EXPECT_EQ(server.Received(Command::GiftToStudent).back().getInt(1), 1);
    EXPECT_FALSE(ui.Shows("FriendsUI/textGiftStudent"));
    EXPECT_FALSE(Takes("FriendsUI/FriendRow[0]/buttonGift"));

    ui.Tap("FriendsUI/toggleFriends");
    ui.Wait(0.3);
    EXPECT_EQ(server.Received(Command::FriendFetch).back().getInt(0), 1);
    EXPECT_THAT(ShownIds(), ElementsAre("901", "904")) << "online first";

    EXPECT_TRUE(ui.Shows("FriendsUI/buttonAdd"));
    ui.Tap("FriendsUI/toggleRequests");
    ui.Wait(0.3);
    EXPECT_THAT(ShownIds(), ElementsAre("900"));
    EXPECT_FALSE(ui.Shows("FriendsUI/buttonAdd")) << "requests are answered here, not made";
    EXPECT_EQ(ui.Read("FriendsUI/FriendRow[0]/textRequestedRole"), "Asks to be your friend");
    ui.Tap("FriendsUI/FriendRow[0]/buttonAccept");
    // The accepted request leaves the list, and an empty list is the sign that the answer has come
    // back.
    ui.WaitUntil([&] { return Window().ListData().empty(); }, "the answer");
    EXPECT_TRUE(ui.ShowsText("Nobody has asked you anything yet."));
    EXPECT_FALSE(ui.Shows("FriendsUI/objNotifyRequest"));
    EXPECT_TRUE(Client().CommunicationData().IsFriend("900"));

    // Removing a friend asks first, naming them and their id.
    ui.Tap("FriendsUI/toggleFriends");
    ui.Wait(0.3);
    ui.Tap("FriendsUI/FriendRow[0]/buttonRemove");
    ui.WaitFor("MessageActionUI");
    EXPECT_TRUE(ui.ShowsText("Remove Osric (901) from your friends?"));
    Answer("firstAction");
    EXPECT_FALSE(Client().CommunicationData().IsFriend("901"));
    EXPECT_EQ(server.Received(Command::Unfriend).back().getInt(1), 1);

    // A friend's chat opens the chat window on their channel.
    const std::string first = ShownIds().at(0);
    ui.Tap("FriendsUI/FriendRow[0]/buttonChat");
    ui.WaitFor("ChatUI/textTitle");
    // Compared with whoever headed the list before the tap: with Osric removed, both 904 and the
    // newly accepted 900 are left, and the test does not depend on which comes first.
    EXPECT_EQ(ui.Find("ChatUI").Get<ChatUI>().Selected().PartnerId, first);
}

TEST_F(FriendsJourney, BelowLevelEightTheMasterTabHoldsTheTeacherOrSaysThereIsNone)
{
    server.EditNewRoles([](sandbox::Role& role) {
        role.Stock[ResourceType::Glory] = LevelSevenGlory;
        role.Level = 7;
        // Runs last, on a role that is already at level 7, and leaves it with Maren as its
        // teacher, where the role of the test above has students.
        sandbox::SetUpRelations(role, role.SettledAt);
    });
    EnterHome();
    OpenFriends();
    EXPECT_THAT(ShownIds(), ElementsAre("900"));
    EXPECT_EQ(ui.Read("FriendsUI/textCount"), "1/1");
    EXPECT_TRUE(ui.Shows("FriendsUI/FriendRow[0]/objRole"));

    ui.Tap("FriendsUI/FriendRow[0]/buttonRemove");
    ui.WaitFor("MessageActionUI");
    EXPECT_TRUE(ui.ShowsText("Leave your teacher Maren (900)?"));
    Answer("firstAction");
    // The kind is 2 for the tie to a teacher, in leaving one here as in asking for one below; the
    // friend removed in the test above went as 1.
    EXPECT_EQ(server.Received(Command::Unfriend).back().getInt(1), 2);
    EXPECT_EQ(ui.Read("FriendsUI/textCount"), "0/1");
    EXPECT_TRUE(ui.ShowsText("You have no teacher yet."));

    // The invitation asks for a teacher.
    TapToOpen("FriendsUI/buttonAdd", "AddNewChatPrivateUI");
    // The dialog is the one that opens private chats. The title, and the kind sent at the end,
    // show that it was opened for another purpose.
    EXPECT_EQ(ui.Read("AddNewChatPrivateUI/textTitle"), "Find a Teacher");
    ui.Type("AddNewChatPrivateUI/inputUserId", "900");
    ui.Tap("AddNewChatPrivateUI/buttonConfirm");
    ui.WaitUntilGone("AddNewChatPrivateUI");
    EXPECT_EQ(server.Received(Command::FriendRequest).back().getInt(1), 2);
}

TEST_F(FriendsJourney, TheBlacklistBlocksByIdRefusesOwnIdAndUnblocks)
{
    EnterChat();
    TapToOpen("ChatUI/buttonBlacklist", "BlacklistUI");
    EXPECT_TRUE(ui.ShowsText("You have blocked nobody."));
    EXPECT_EQ(ui.Read("BlacklistUI/textCount"), Format("Blocked players: 0/{0}", VelmorSettings::BlacklistCount()));

    ui.Type("BlacklistUI/inputUserId", MyId());
    ui.Tap("BlacklistUI/buttonAdd");
    ui.WaitUntil([&] { return ui.ShowsText("That is your own id."); }, "the refusal");
    TapToLeave("MessageUI", "buttonConfirm");

    ui.Type("BlacklistUI/inputUserId", "902");
    ui.Tap("BlacklistUI/buttonAdd");
    // The row is drawn after the server's answer, so it is the row that is waited for and not the
    // tap.
    ui.WaitUntil([&] { return ui.Shows("BlacklistUI/BlacklistRow"); }, "the row");
    EXPECT_EQ(ui.Read("BlacklistUI/BlacklistRow/textName"), "Tamsin (902)");
    EXPECT_EQ(ui.Read("BlacklistUI/inputUserId"), "");

    ui.Tap("BlacklistUI/BlacklistRow/buttonRemove");
    Answer("firstAction");
    EXPECT_FALSE(ui.Shows("BlacklistUI/BlacklistRow"));
    EXPECT_TRUE(ui.ShowsText("You have blocked nobody."));

    // A full list refuses before it looks at the id.
    Edit([](sandbox::Role& role) {
        // The list is empty again after the unblocking, so this fills it exactly to its limit.
        for (int i = 0; i < VelmorSettings::BlacklistCount(); ++i)
            role.Social.Blacklist.emplace_back(Format("{0}", 5000 + i), "Someone");
    });
    // The id that follows could be blocked, so an unchanged number of requests shows that the
    // client refused by itself because of the full list.
    const size_t sent = server.Received(Command::UpdateBlacklist).size();
    ui.Type("BlacklistUI/inputUserId", "901");
    ui.Tap("BlacklistUI/buttonAdd");
    ui.WaitUntil([&] { return ui.ShowsText("Your blacklist is full."); }, "the refusal");
    EXPECT_EQ(server.Received(Command::UpdateBlacklist).size(), sent);
}

/// Markup typed by other players shows as typed, on screen and in each label's text.
TEST_F(FriendsJourney, MarkupInNamesAndLinesShowsLiterallyEverywhere)
{
    const std::string name = Markup;
    // The same name goes to a friend, a student and a blocked player, so that each of the lists
    // opened below has one to show.
    server.EditNewRoles([&](sandbox::Role& role) {
        role.Social.Friends["901"].Name = name;
        role.Social.Students["902"].Name = name;
        role.Social.Blacklist = {{"903", name}};
    });
    EnterChat();
    Hear(ChatCommand::World, "904", name, name);
    // The fonts cannot draw "|", so the line drops it; the rest stays as typed.
    const std::string content = Chat().WorldChatHistory().back()->FillteredContent();
    EXPECT_THAT(content, HasSubstr("<color=red>"));
    // Read gives the text as drawn, Lines the text that the label holds. The first must show the
    // tag as typed and the second must not contain it, since an unescaped tag would be obeyed
    // instead of shown.
    EXPECT_THAT(ui.Read("ChatUI/tabWorld/ChatLine[2]/message"), HasSubstr(UIHelper::ShortName(name) + ": " + content));
    EXPECT_THAT(Lines("tabWorld").back(), Not(HasSubstr("<color=red>"))) << "escaped in the label's text";

    // TapSender searches the text held by the label, so it has to be given the escaped form.
    TapSender("tabWorld", "&lt;sprite=3&gt;");
    ui.WaitFor("ChatUI/opponentName");
    EXPECT_THAT(ui.Read("ChatUI/opponentName"), HasSubstr(UIHelper::ShortName(name) + "("));
    ui.Tap("ChatUI/buttonOpponentChat");
    ui.Wait(0.3);
    EXPECT_EQ(ui.Read("ChatUI/tableChannels/ChatPrivateRow[0]/textName"), UIHelper::ShortName(name));
    // Shortening and escaping belong to the display: the channel keeps the name as it came, while
    // its row above shows the short form.
    EXPECT_EQ(Chat().PrivateChat().At("904")->ChannelName, name) << "kept raw";

    TapToOpen("ChatUI/buttonBlacklist", "BlacklistUI");
    // The blacklist shows the name at full length, unlike the rows of the chat and friends
    // windows.
    EXPECT_EQ(ui.Read("BlacklistUI/BlacklistRow/textName"), name + " (903)");
    TapToLeave("BlacklistUI");
    // Both windows are left so that the home menu, where OpenFriends taps, is in front again.
    TapToLeave("ChatUI");

    OpenFriends();
    EXPECT_EQ(ui.Read("FriendsUI/FriendRow[0]/textName"), UIHelper::ShortName(name));
    ui.Tap("FriendsUI/toggleFriends");
    ui.Wait(0.3);
    EXPECT_EQ(ui.Read("FriendsUI/FriendRow[0]/textName"), UIHelper::ShortName(name));
    ui.ExpectTidy("friends with markup");
}

} // namespace
} // namespace velmor
