/*
 * Plays the guild screens from end to end against the sandbox server: reading, leaving, joining,
 * founding, ruling, and the activity hub with its arrows. A test shapes the player's role, before
 * entering home for the starting state or later to imitate a change on the server, then taps its
 * way through and compares the screen, the client's model and the commands received. The guild
 * scene has two sides, the player's guild and the board of guilds, and the client's guild id
 * decides which one shows. Many checks count commands, so the counts are taken just before the
 * step that should raise them.
 */
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/TableView.h"
#include "features/guild/GuildSceneUI.h"
#include "features/guild/board/CreateGuildUI.h"
#include "features/guild/hub/ActivityUI.h"
#include "sandbox/world/GuildWorld.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/chat/ChatService.h"
#include "state/requests/guild/GuildState.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// Paths of the scene's two sides. The tests put them in front of a widget's name, so that
// "{0}/pageText" with Board reads GuildSceneUI/tabGuildList/pageText.
constexpr const char* Tab = "GuildSceneUI/tabGuild";
constexpr const char* Board = "GuildSceneUI/tabGuildList";

/// The sandbox's guild, Lantern Watch: Maren presides; Osric (glory 50) and Tamsin (10) are vice presidents; Brannoc,
/// Ysolde and Dunya are members, Maren, Brannoc and Ysolde offline; Fenn and Lio ask to join.
class GuildJourney : public Journey {
protected:
    // Which side to wait for is read from the client's model, so this serves players with and
    // without a guild. It starts from the home screen, where the menu button is.
    void OpenGuild()
    {
        ui.Tap("HomeMenu/buttonGuild");
        WaitForState(GameState::Guild);
        ui.WaitFor(Client().CommunicationData().HasGuild() ? Tab : Board);
        ui.Wait(0.5);
    }

    /// The player as the guild's president, Maren as a vice president.
    void EnterHomeAsPresident()
    {
        // Both roles change together, so that the guild never has two presidents. This comes
        // before EnterHome, because it shapes the role that the player enters with; the first of
        // the others is Maren, so that list must not be empty.
        server.EditNewRoles([](sandbox::Role& role) {
            role.Guild.Func = GuildModel::FuncPresident;
            role.Guild.Others.front().Func = GuildModel::FuncVicePresident;
        });
        EnterHome();
    }

    void EnterHomeWithoutGuild()
    {
        // A guild id of 0 stands for no guild, here and in the later edits that take the player
        // out of one.
        server.EditNewRoles([](sandbox::Role& role) { role.GuildId = 0; });
        EnterHome();
    }

    // Reads one field from each row found on screen, top to bottom. With "ListGuildUI/table",
    // "GuildRow" and "guildName" the first path is ListGuildUI/table/GuildRow[0]/guildName. The
    // rows are counted again on each turn, so a list that shrinks in between ends the loop early.
    // No rows give an empty list.
    std::vector<std::string> ReadRows(const std::string& table, const std::string& row, const std::string& field)
    {
        std::vector<std::string> read;
        for (size_t index = 0; index < ui.FindAll(Format("{0}/{1}", table, row)).size(); ++index)
            read.push_back(ui.Read(Format("{0}/{1}[{2}]/{3}", table, row, index, field)));
        return read;
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("guild/{0}", name)); }
};

TEST_F(GuildJourney, AMemberReadsTheGuildItsNewsItsBoardItsMembersAndItsRequests)
{
    // A line is a time in seconds, a semicolon and the text; a further part, such as "hidden", is
    // not shown. 1700000000 is 22:13:20 UTC on 14 November 2023, and the 05:13:20 of the 15th
    // expected below is seven hours ahead of that. The third line has no time and tests the
    // fallback.
    server.EditNewRoles([](sandbox::Role& role) {
        role.Guild.Logs = {"1700000000;Alpha", "1700003600;Beta;hidden", "not a time", "1700010800;<b>Delta</b>"};
    });
    EnterHome();
    OpenGuild();
    Shot("guild");
    EXPECT_EQ(ui.Read(Format("{0}/guildName", Tab)), "《Lantern Watch》");
    EXPECT_EQ(ui.Read(Format("{0}/president", Tab)), "President: Maren");
    EXPECT_EQ(ui.Read(Format("{0}/members", Tab)), "Members: 7/30");
    EXPECT_EQ(ui.Read(Format("{0}/glory", Tab)), "Glory: 1,234,567");
    EXPECT_EQ(ui.Read(Format("{0}/rank", Tab)), "3");
    EXPECT_EQ(Image(ui.Find(Format("{0}/rankBg", Tab))).GetSprite().name, "guild-rank/3");
    EXPECT_EQ(ui.Read(Format("{0}/level", Tab)), "3");
    EXPECT_EQ(ui.Read(Format("{0}/announcement", Tab)), "Keep the beacons lit.");
    // Newest first, three of them; a line of another shape as it stands, and markup as typed.
    EXPECT_EQ(ui.Read(Format("{0}/logs", Tab)),
              "(15/11/2023 08:13:20) <b>Delta</b>\nnot a time\n(15/11/2023 06:13:20) Beta");
    EXPECT_TRUE(ui.Shows(Format("{0}/objJoinRequest", Tab))) << "a plain member sees that players ask too";
    EXPECT_FALSE(ui.Shows(Format("{0}/buttonEditAnnouncement", Tab))) << "only for the president";

    TapToOpen(Format("{0}/buttonLogs", Tab), "GuildLogUI");
    EXPECT_EQ(ui.Read("GuildLogUI/content"), "(15/11/2023 08:13:20) <b>Delta</b>\nnot a time\n"
                                             "(15/11/2023 06:13:20) Beta\n(15/11/2023 05:13:20) Alpha");
    Shot("log");
    TapToLeave("GuildLogUI");

    TapToOpen(Format("{0}/buttonGuildList", Tab), "ListGuildUI");
    // Field 4 counts pages from zero, so the first page sends 0 while its label reads 1/3. Field 5
    // matches the six rows that the table then shows.
    EXPECT_EQ(server.Received(Command::FetchGuildList).back().getInt(4), 0);
    EXPECT_EQ(server.Received(Command::FetchGuildList).back().getInt(5), 6);
    EXPECT_EQ(ReadRows("ListGuildUI/table", "GuildRow", "guildName").size(), 6u);
    EXPECT_EQ(ui.Read("ListGuildUI/GuildRow[0]/guildName"), "《Ember Crown》");
    EXPECT_EQ(ui.Read("ListGuildUI/GuildRow[0]/glory"), "9,850,000");
    EXPECT_EQ(ui.Read("ListGuildUI/GuildRow[0]/members"), "30/30");
    EXPECT_FALSE(ui.Shows("ListGuildUI/btnJoin")) << "the view-only board has no join buttons";
    EXPECT_FALSE(ui.Shows("ListGuildUI/buttonCreate"));
    EXPECT_EQ(ui.Read("ListGuildUI/pageText"), "1/3");
    Shot("board-view-only");
    TapToLeave("ListGuildUI");

    TapToOpen(Format("{0}/buttonMembers", Tab), "GuildMemberListUI");
    Shot("members");
    EXPECT_EQ(ui.Read("GuildMemberListUI/memberCount"), "7/30");
    // Six others and the player make seven; without Maren, Brannoc and Ysolde, who are offline,
    // four remain.
    EXPECT_EQ(ui.Read("GuildMemberListUI/onlineCount"), "4");
    const std::vector<std::string> names = ReadRows("GuildMemberListUI/table", "GuildMemberRow", "memberName");
    // The checks below read up to names[4], so fewer than five rows must end the test here.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names[0], "Maren\n(900)");
    EXPECT_EQ(names[1], "Osric\n(901)") << "the vice president with more glory first";
    EXPECT_EQ(names[2], "Tamsin\n(902)");
    EXPECT_EQ(names[3], "Brannoc\n(903)");
    EXPECT_EQ(names[4], Format("{0}\n({1})", RoleName, Client().IndexModel().UserId())) << "by glory among members";
    EXPECT_FALSE(ui.Shows("GuildMemberListUI/GuildMemberRow[4]/btnChat")) << "no chat with oneself";
    EXPECT_EQ(ui.Read("GuildMemberListUI/GuildMemberRow[0]/func"), "President");
    // Away as long as the friends list says.
    EXPECT_EQ(ui.Read("GuildMemberListUI/GuildMemberRow[3]/offlineTime"), "1h");
    EXPECT_EQ(ui.Read("GuildMemberListUI/GuildMemberRow[5]/offlineTime"), "3h");
    EXPECT_FALSE(ui.Shows("GuildMemberListUI/objEditFunc")) << "a member changes nobody's role";
    TapToOpen("GuildMemberListUI/GuildMemberRow[1]/btnMail", "MailSendMessageUI");
    EXPECT_EQ(ui.Read("MailSendMessageUI/inputReceiver"), "901") << "to the row's member";
    EXPECT_FALSE(Input(ui.Find("MailSendMessageUI/inputReceiver")).IsInteractable()) << "and to nobody else";
    TapToLeave("MailSendMessageUI");
    TapToOpen("GuildMemberListUI/GuildMemberRow[0]/btnChat", "ChatUI");
    EXPECT_TRUE(PlayerSession::Current().Chat().PrivateChat().Contains("900")) << "a private channel with Maren";
    TapToLeave("ChatUI");
    TapToLeave("GuildMemberListUI");

    TapToOpen(Format("{0}/buttonRequests", Tab), "GuildApproveRequestsUI");
    EXPECT_EQ(ui.Read("GuildApproveRequestsUI/requestCount"), "2/50");
    EXPECT_EQ(ui.Read("GuildApproveRequestsUI/GuildRequestRow[0]/memberName"), "Fenn\n(910)");
    EXPECT_FALSE(ui.Shows("GuildApproveRequestsUI/objApprove")) << "a member cannot answer";
    Shot("requests-member");
    TapToLeave("GuildApproveRequestsUI");
}

TEST_F(GuildJourney, QuittingAsksFirstThenTheBoardIsFetchedAfresh)
{
    EnterHome();
    OpenGuild();
    TapToOpen(Format("{0}/buttonExit", Tab), "MessageActionUI");
    EXPECT_EQ(ui.Read("MessageActionUI/textTitle"), "LEAVE GUILD");
    TapToLeave("MessageActionUI", "btnCancel");
    EXPECT_TRUE(server.Received(Command::QuitGuild).empty()) << "not without the player's yes";

    TapToOpen(Format("{0}/buttonExit", Tab), "MessageActionUI");
    // Counted before the refused attempt, so the single extra fetch expected at the end also
    // proves that the refusal did not fetch the board.
    const size_t fetches = server.Received(Command::FetchGuildList).size();
    // The refusal has to be in place before the tap, since it meets the next command sent.
    server.RefuseNext(1, "Not today.");
    ui.Tap("MessageActionUI/btnActions");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("MessageActionUI")) << "a refused quit keeps the question open";
    EXPECT_TRUE(Client().CommunicationData().HasGuild());

    // The question is still open after the refusal, so the same button is pressed again without
    // going back through the exit button.
    TapToLeave("MessageActionUI", "btnActions");
    ui.WaitFor(Board);
    EXPECT_FALSE(Client().CommunicationData().HasGuild());
    EXPECT_EQ(server.Received(Command::FetchGuildList).size(), fetches + 1) << "the board is asked for again";
    EXPECT_EQ(server.Received(Command::FetchGuildList).back().getInt(4), 0);
    EXPECT_EQ(ui.Read(Format("{0}/GuildRow[0]/guildName", Board)), "《Ember Crown》");
    EXPECT_FALSE(ui.Shows(Format("{0}", Tab)));
}

TEST_F(GuildJourney, TheBoardPagesOnlyWithAReplyAndAnAcceptanceAloneMovesThePlayerIn)
{
    EnterHomeWithoutGuild();
    OpenGuild();
    Shot("board");
    EXPECT_EQ(ui.Read(Format("{0}/pageText", Board)), "1/3");
    EXPECT_EQ(ui.Read(Format("{0}/GuildRow[2]/rank", Board)), "3");
    EXPECT_EQ(ui.Read(Format("{0}/GuildRow[0]/joinStatus", Board)), "Join");

    // A refused page leaves the page where it was, so that the next press asks for the same one.
    server.RefuseNext(1, "Busy.");
    ui.Tap(Format("{0}/buttonNext", Board));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(ui.Read(Format("{0}/pageText", Board)), "1/3");
    ui.Tap(Format("{0}/buttonNext", Board));
    // The page number changes with the reply and not with the tap, so the test waits for the label
    // before it reads the rows.
    ui.WaitUntil([&] { return ui.Read(Format("{0}/pageText", Board)) == "2/3"; }, "the second page");
    EXPECT_EQ(server.Received(Command::FetchGuildList).back().getInt(4), 1);
    EXPECT_EQ(ui.Read(Format("{0}/GuildRow[0]/guildName", Board)), "《Quiet River》");
    ui.Tap(Format("{0}/buttonNext", Board));
    ui.WaitUntil([&] { return ui.Read(Format("{0}/pageText", Board)) == "3/3"; }, "the last page");
    // Nothing on screen would show a needless fetch, so the commands are counted before the tap,
    // and the pause gives a stray one time to arrive.
    const size_t fetches = server.Received(Command::FetchGuildList).size();
    ui.Tap(Format("{0}/buttonNext", Board));
    ui.Wait(0.5);
    EXPECT_EQ(server.Received(Command::FetchGuildList).size(), fetches) << "there is no page after the last";
    ui.Tap(Format("{0}/buttonPrev", Board));
    ui.WaitUntil([&] { return ui.Read(Format("{0}/pageText", Board)) == "2/3"; }, "back a page");

    // Ask, withdraw with the greyed button, ask again.
    const std::string join = Format("{0}/GuildRow[1]/btnJoin", Board);
    ui.Tap(join);
    ui.WaitUntil([&] { return Client().CommunicationData().IsSentRequest(17); }, "the request");
    EXPECT_EQ(server.Received(Command::JoinGuild).back().getInt(0), 17);
    EXPECT_EQ(ui.Read(Format("{0}/GuildRow[1]/joinStatus", Board)), "Requested");
    Shot("board-requested");
    ui.Tap(join);
    ui.WaitUntil([&] { return !Client().CommunicationData().IsSentRequest(17); }, "the withdrawal");
    EXPECT_EQ(server.Received(Command::CancelJoinGuild).back().getInt(0), 17);
    // The count of join commands is still one after two taps: the same button sends a join first
    // and a withdrawal next, depending on whether a request is pending.
    EXPECT_EQ(server.Received(Command::JoinGuild).size(), 1u) << "the greyed button withdraws";
    EXPECT_EQ(ui.Read(Format("{0}/GuildRow[1]/joinStatus", Board)), "Join");
    ui.Tap(join);
    ui.WaitUntil([&] { return Client().CommunicationData().IsSentRequest(17); }, "the second request");

    // Nothing more is tapped: the guild's acceptance brings the player in.
    ui.WaitFor(Tab, 10);
    EXPECT_EQ(ui.Read(Format("{0}/guildName", Tab)), "《Red Kiln》");
    EXPECT_EQ(Client().CommunicationData().GuildId(), 17);
    EXPECT_FALSE(ui.Shows(Board));
}

TEST_F(GuildJourney, FoundingRefusesBadNamesAndSendsAGoodOneWithItsBannerAndPrice)
{
    server.EditNewRoles([](sandbox::Role& role) { role.GuildId = 0; });
    EnterHome();
    OpenGuild();
    TapToOpen(Format("{0}/buttonCreate", Board), "CreateGuildUI");
    EXPECT_EQ(ui.Read("CreateGuildUI/itemCash"), "200");
    Shot("create");
    struct Case {
        const char* name;
        const char* message;
    };
    // The snowmen do not count as letters: four of them read as no name, and "ab" with two more is
    // still too short. The long name has 16 letters, one over the limit. "Scoundrel Hall" has a
    // fitting length and fails for its word alone. Only the first entry spells out Case, because
    // the type of the whole list is taken from it; keep that if the order changes.
    for (const Case& bad : {Case{"", "Please enter a name for the guild."},
                            {"ab", "A guild name has 3 to 15 characters."},
                            {"abcdefghijklmnop", "A guild name has 3 to 15 characters."},
                            {"\u2603\u2603\u2603\u2603", "Please enter a name for the guild."},
                            {"ab\u2603\u2603", "A guild name has 3 to 15 characters."},
                            {"Scoundrel Hall", "That name cannot be used. Please choose another."}}) {
        SCOPED_TRACE(bad.name);
        ui.Type("CreateGuildUI/inputName", bad.name);
        TapToOpen("CreateGuildUI/buttonCreate", "MessageUI");
        EXPECT_EQ(ui.Read("MessageUI/textMessage"), bad.message);
        TapToLeave("MessageUI", "buttonConfirm");
    }
    // Six bad names and not one command: the client refuses them itself, before the server is
    // asked.
    EXPECT_TRUE(server.Received(Command::CreateGuild).empty());

    std::vector<Node> banners = ui.Find("CreateGuildUI/icons").Children();
    // Children without width cannot be tapped and would shift the numbering. With them gone 25
    // banners remain, and banners[7] is the one whose type is 7.
    std::erase_if(banners, [](const Node& banner) { return banner.Size().x <= 0; });
    ASSERT_EQ(banners.size(), 25u);
    ui.TapAt(banners[7].ScreenRect().Center());
    EXPECT_EQ(ui.Find("CreateGuildUI").Get<CreateGuildUI>().GuildType(), 7);
    ui.Type("CreateGuildUI/inputName", "Salt Wind");
    ui.Tap("CreateGuildUI/buttonCreate");
    ConfirmSpending();
    ui.WaitFor(Tab);
    // The command carries the name, the banner and the price in that order, and the 200 is the
    // same amount that the window showed as its cost.
    const MsgDecode sent = server.Received(Command::CreateGuild).back();
    EXPECT_EQ(sent.getString(0), "Salt Wind");
    EXPECT_EQ(sent.getInt(1), 7);
    EXPECT_EQ(sent.getInt(2), 200);
    EXPECT_FALSE(ui.Shows("CreateGuildUI"));
    EXPECT_EQ(ui.Read(Format("{0}/guildName", Tab)), "《Salt Wind》");
    EXPECT_FALSE(PlayerSession::Current().Guild().GuildList) << "the board is dropped";
    EXPECT_TRUE(ui.Shows(Format("{0}/buttonEditAnnouncement", Tab))) << "the founder presides";
}

TEST_F(GuildJourney, ThePresidentAnswersRequestsChangesRolesAndWritesTheAnnouncement)
{
    EnterHomeAsPresident();
    OpenGuild();
    ASSERT_TRUE(ui.Shows(Format("{0}/buttonEditAnnouncement", Tab)));

    TapToOpen(Format("{0}/buttonRequests", Tab), "GuildApproveRequestsUI");
    Shot("requests-president");
    ui.Tap("GuildApproveRequestsUI/GuildRequestRow[0]/objApprove");
    // Without this wait the next tap could still meet the row just answered. Once Fenn (910) has
    // gone, Lio (911) moves up, which is why row 0 is tapped twice and two different ids are sent.
    ui.WaitUntil([&] { return ui.Read("GuildApproveRequestsUI/requestCount") == "1/50"; }, "the request to go");
    EXPECT_EQ(server.Received(Command::ApproveJoinGuild).back().getString(0), "910");
    EXPECT_TRUE(server.Received(Command::ApproveJoinGuild).back().getBoolean(1));
    ui.Tap("GuildApproveRequestsUI/GuildRequestRow[0]/objectReject");
    ui.WaitUntil([&] { return ui.Read("GuildApproveRequestsUI/requestCount") == "0/50"; }, "the last request to go");
    EXPECT_EQ(server.Received(Command::ApproveJoinGuild).back().getString(0), "911");
    EXPECT_FALSE(server.Received(Command::ApproveJoinGuild).back().getBoolean(1));
    EXPECT_TRUE(ui.Shows("GuildApproveRequestsUI/objEmpty"));
    TapToLeave("GuildApproveRequestsUI");

    TapToOpen(Format("{0}/buttonMembers", Tab), "GuildMemberListUI");
    const std::string list = "GuildMemberListUI/table";
    // Finds a member's row by id each time it is called, because changes of role and glory move
    // the rows; do not keep its result over such a change. The brackets are part of the match, so
    // "(903)" does not fit a name ending in "(1903)". An id that is not listed gives "missing",
    // which the removal below waits for.
    const auto rowOf = [&](const std::string& userId) {
        const auto names = ReadRows(list, "GuildMemberRow", "memberName");
        for (size_t row = 0; row < names.size(); ++row)
            if (names[row].ends_with(Format("({0})", userId)))
                return Format("{0}/GuildMemberRow[{1}]", list, row);
        return std::string("missing");
    };
    EXPECT_FALSE(ui.Shows(Format("{0}/objEditFunc", rowOf(Client().IndexModel().UserId())))) << "not his own row";
    EXPECT_TRUE(ui.Shows(Format("{0}/objEditFunc", rowOf("900"))));

    // A vice president at once.
    ui.Tap(Format("{0}/objEditFunc", rowOf("903")));
    // The panel shows the bare name and the row shows the name with its id, so the id is added
    // before the two are compared: "Brannoc" becomes "Brannoc\n(903)".
    EXPECT_EQ(ui.Read("GuildMemberListUI/actionMemberName") + "\n(903)",
              ui.Read(Format("{0}/memberName", rowOf("903"))))
        << "the panel names the member it acts on";
    Shot("roles");
    ui.Tap("GuildMemberListUI/buttonVice");
    ui.WaitUntil([&] { return !ui.Shows("GuildMemberListUI/objActions"); }, "the panel to close");
    EXPECT_EQ(server.Received(Command::EditGuildRole).back().getString(0), "903");
    // A role travels as a number. In this test 2 makes a vice president, 1 a plain member and 3
    // the president, while 0 removes the member.
    EXPECT_EQ(server.Received(Command::EditGuildRole).back().getInt(1), 2);
    ui.WaitUntil([&] { return ui.Read(Format("{0}/func", rowOf("903"))) == "Vice President"; }, "the new role");

    // The list sorts itself again under the open panel; the panel stays with its member.
    ui.Tap(Format("{0}/objEditFunc", rowOf("904")));
    // Kept as the path of the row where Ysolde stands now. When Dunya (905) gets more glory and
    // passes her, rowOf gives another path, and that difference ends the wait.
    const std::string before = rowOf("904");
    Edit([](sandbox::Role& role) {
        for (sandbox::GuildPerson& member : role.Guild.Others)
            if (member.UserId == "905")
                member.Glory = 90'000;
        role.Guild.PushAt = 1;
    });
    ui.WaitUntil([&] { return rowOf("904") != before; }, "the list to sort again");
    ASSERT_TRUE(ui.Shows("GuildMemberListUI/objActions"));
    // The panel was opened from a row that now belongs to someone else. If it went by row number,
    // the removal below would hit the wrong member.
    EXPECT_EQ(ui.Read("GuildMemberListUI/actionMemberName"), "Ysolde");
    ui.Tap("GuildMemberListUI/buttonRemove");
    ui.WaitFor("MessageActionUI");
    EXPECT_EQ(ui.Read("MessageActionUI/textMessage"), "Remove Ysolde from the guild?");
    TapToLeave("MessageActionUI", "btnActions");
    ui.WaitUntil([&] { return rowOf("904") == "missing"; }, "the member to go");
    EXPECT_EQ(server.Received(Command::EditGuildRole).back().getString(0), "904");
    EXPECT_EQ(server.Received(Command::EditGuildRole).back().getInt(1), 0);

    // Back to a plain member, without a question.
    ui.Tap(Format("{0}/objEditFunc", rowOf("900")));
    ui.Tap("GuildMemberListUI/buttonMember");
    ui.WaitUntil([&] { return ui.Read(Format("{0}/func", rowOf("900"))) == "Member"; }, "Maren a member");
    EXPECT_EQ(server.Received(Command::EditGuildRole).back().getInt(1), 1);

    // Handing over asks first; cancelling sends nothing.
    const size_t changes = server.Received(Command::EditGuildRole).size();
    ui.Tap(Format("{0}/objEditFunc", rowOf("901")));
    ui.Tap("GuildMemberListUI/buttonHandOver");
    ui.WaitFor("MessageActionUI");
    EXPECT_EQ(ui.Read("MessageActionUI/textMessage"),
              "Hand the presidency over to Osric? You become a vice president.");
    TapToLeave("MessageActionUI", "btnCancel");
    EXPECT_EQ(server.Received(Command::EditGuildRole).size(), changes);
    // Cancelling closed the question but not the panel, so Osric is still the chosen member and
    // the button can be pressed at once.
    ui.Tap("GuildMemberListUI/buttonHandOver");
    TapToLeave("MessageActionUI", "btnActions");
    // Handing over takes the player's own right to change roles, so the edit buttons disappear
    // from all rows and not just from Osric's.
    ui.WaitUntil([&] { return !ui.Shows("GuildMemberListUI/objEditFunc"); }, "the edit buttons to go");
    EXPECT_EQ(server.Received(Command::EditGuildRole).back().getString(0), "901");
    EXPECT_EQ(server.Received(Command::EditGuildRole).back().getInt(1), 3);
    EXPECT_EQ(ui.Read(Format("{0}/func", rowOf("901"))), "President");
    TapToLeave("GuildMemberListUI");
    EXPECT_FALSE(ui.Shows(Format("{0}/buttonEditAnnouncement", Tab))) << "a vice president now";
}

TEST_F(GuildJourney, TheAnnouncementHoldsTwoHundredAndFiftyCharactersAndIsNeverEmpty)
{
    EnterHomeAsPresident();
    OpenGuild();
    TapToOpen(Format("{0}/buttonEditAnnouncement", Tab), "GuildEditAnnouncementUI");
    EXPECT_EQ(ui.Read("GuildEditAnnouncementUI/inputContent"), "Keep the beacons lit.");
    ui.Type("GuildEditAnnouncementUI/inputContent", std::string(260, 'a'));
    // The field itself cuts the text: of 260 letters typed, the first 250 stay, and nothing has
    // been sent yet.
    EXPECT_EQ(ui.Read("GuildEditAnnouncementUI/inputContent"), std::string(250, 'a'));
    // Two snowmen look like text but are treated like the empty string, as in a guild's name.
    for (const char* empty : {"", "\u2603\u2603"}) {
        ui.Type("GuildEditAnnouncementUI/inputContent", empty);
        TapToOpen("GuildEditAnnouncementUI/buttonSend", "MessageUI");
        EXPECT_EQ(ui.Read("MessageUI/textMessage"), "Write something before you send it.");
        TapToLeave("MessageUI", "buttonConfirm");
    }
    EXPECT_TRUE(server.Received(Command::EditGuildAnnouncement).empty());

    ui.Type("GuildEditAnnouncementUI/inputContent", "March at <b>dawn</b>, scoundrel");
    server.RefuseNext(1, "Later.");
    ui.Tap("GuildEditAnnouncementUI/buttonSend");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("GuildEditAnnouncementUI")) << "a refusal keeps the text";
    TapToLeave("GuildEditAnnouncementUI", "buttonSend");
    // The stars are already in the command, so the word is masked before it is sent: nine letters,
    // nine stars. The tags go through untouched. A guild's name with the same word is refused
    // instead of masked.
    EXPECT_EQ(server.Received(Command::EditGuildAnnouncement).back().getString(0), "March at <b>dawn</b>, *********");
    ui.WaitUntil([&] { return ui.Read(Format("{0}/announcement", Tab)) == "March at <b>dawn</b>, *********"; },
                 "the announcement");
}

TEST_F(GuildJourney, ClosingOnTheGuildTabStopsItsPushesOnceAndTheKeptSceneOpensAgainClean)
{
    EnterHome();
    OpenGuild();
    // Kept to compare addresses after the scene has been closed and opened again; an equal address
    // means that the scene was reused and not built anew.
    const GuildSceneUI* scene = &ui.Find("GuildSceneUI").Get<GuildSceneUI>();
    ui.Tap("GuildSceneUI/buttonClose");
    WaitForState(GameState::Home);
    ASSERT_EQ(server.Received(Command::ListenGuild).size(), 1u);
    EXPECT_EQ(server.Received(Command::ListenGuild).back().getBoolean(0), false) << "screen type 0, off";

    OpenGuild();
    EXPECT_EQ(&ui.Find("GuildSceneUI").Get<GuildSceneUI>(), scene) << "the same scene, from the cache";
    EXPECT_EQ(ui.Read(Format("{0}/president", Tab)), "President: Maren");
    EXPECT_FALSE(ui.Shows(Board));

    // Removed while looking: the scene moves to a board that it fetches anew.
    const size_t fetches = server.Received(Command::FetchGuildList).size();
    Edit([](sandbox::Role& role) { role.GuildId = 0; });
    ui.WaitFor(Board);
    EXPECT_EQ(server.Received(Command::FetchGuildList).size(), fetches + 1);
    EXPECT_FALSE(PlayerSession::Current().Guild().GuildData) << "the guild is forgotten";
    ui.Tap("GuildSceneUI/buttonClose");
    WaitForState(GameState::Home);
    // Still the one command from the first closing. That one ended the guild's pushes; this time
    // the scene was closed from the board, where there is no guild to stop listening to.
    EXPECT_EQ(server.Received(Command::ListenGuild).size(), 1u) << "nothing sent from the board";

    OpenGuild();
    EXPECT_EQ(ui.Read(Format("{0}/GuildRow[0]/guildName", Board)), "《Ember Crown》")
        << "the cleaned scene draws again";
}

TEST_F(GuildJourney, TheHubShowsItsLocksAndItsArrowsEaseWrapAndWaitForTheirMove)
{
    // Two of the four activities are locked, so the loop below sees both states of a lock.
    server.EditNewRoles([](sandbox::Role& role) {
        role.LockedFeatures = {static_cast<int>(GameFeature::DovavOzuWar), static_cast<int>(GameFeature::CoLoaSiege)};
    });
    EnterHome();
    ui.Tap("HomeMenu/buttonActivity");
    WaitForState(GameState::Activity);
    ui.WaitFor("ActivityUI");
    Shot("hub");
    const Node hub = ui.Find("ActivityUI");
    // The first pair is written out in full because the list takes its type from it; the braced
    // entries after it rely on that.
    for (const auto& [lock, locked] :
         {std::pair{"lockColoa", true}, {"lockDovavOzu", true}, {"lockArena", false}, {"lockGuildWar", false}})
        EXPECT_EQ(hub.FindNode(lock).IsActive(), locked) << lock;

    ActivityUI& activity = hub.Get<ActivityUI>();
    const Node strip = hub.FindNode("contentRect");
    EXPECT_EQ(activity.ActivityIdx(), 1);
    const float start = strip.Position().x;
    ui.Tap("ActivityUI/buttonNext");
    // The index changes with the tap, while the strip is still on its way, so the index alone does
    // not tell that the move is over.
    EXPECT_EQ(activity.ActivityIdx(), 2);
    ui.Wait(0.25);
    // This sample has to be taken early in the move, before the further taps and the longer pause,
    // for the check of the slow start to mean anything.
    const float early = strip.Position().x;
    ui.Tap("ActivityUI/buttonNext");
    ui.Tap("ActivityUI/buttonPrev");
    EXPECT_EQ(activity.ActivityIdx(), 2) << "the arrows wait while the strip moves";
    ui.Wait(1.5);
    EXPECT_FALSE(activity.IsPlayingFocus());
    const float end = strip.Position().x;
    EXPECT_LT(end, start);
    // The early part of the way must be less than a quarter of the whole: for a move of 400, less
    // than 100.
    EXPECT_LT(std::abs(early - start), std::abs(end - start) * 0.25f) << "it starts slowly";

    // From here on each pause must outlast the move, since a tap that comes too early is ignored
    // and the counting would be off by one.
    ui.Tap("ActivityUI/buttonNext");
    ui.Wait(1.6);
    EXPECT_EQ(activity.ActivityIdx(), 3);
    ui.Tap("ActivityUI/buttonNext");
    ui.Wait(1.6);
    EXPECT_EQ(activity.ActivityIdx(), 0) << "past the last card, the first";
    ui.Tap("ActivityUI/buttonPrev");
    ui.Wait(1.6);
    EXPECT_EQ(activity.ActivityIdx(), 3) << "before the first, the last";
    ui.Tap("ActivityUI/buttonPrev");
    ui.Wait(1.6);
    // The index runs from 0 to 3. After the wrap it stands at 3, and two steps back lead over 2 to
    // 1, where the hub opened.
    ui.Tap("ActivityUI/buttonPrev");
    ui.Wait(1.6);
    EXPECT_EQ(activity.ActivityIdx(), 1);

    // The card of a locked activity can still be tapped, but it answers with a message and the hub
    // stays open behind it.
    TapToOpen("ActivityUI/buttonDovavOzuWar", "MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "This activity is not open to you yet.");
    TapToLeave("MessageUI", "buttonConfirm");
    TapToLeave("ActivityUI");
    WaitForState(GameState::Home);
}

TEST_F(GuildJourney, MembersWhoLeaveUnderTheOpenPanelCloseItAndShortenTheListWhereItIsScrolled)
{
    EnterHomeAsPresident();
    OpenGuild();
    TapToOpen(Format("{0}/buttonMembers", Tab), "GuildMemberListUI");
    const TableView table(ui.Find("GuildMemberListUI/table"));
    table.ScrollToRow(table.RowCount() - 1);
    ui.Wait(0.3);
    const float scrolled = table.ScrollOffset();
    // The list has to be really scrolled, or the test would say nothing about shortening it away
    // from its top.
    ASSERT_GT(scrolled, 0);
    // The number counts the rows found on screen and not those of the table, so the last one found
    // is the table's last row only after the scrolling above.
    const std::string last =
        Format("GuildMemberListUI/GuildMemberRow[{0}]", ui.FindAll("GuildMemberListUI/GuildMemberRow").size() - 1);
    EXPECT_EQ(ui.Read(Format("{0}/memberName", last)), "Dunya\n(905)");
    ui.Tap(Format("{0}/objEditFunc", last));
    ASSERT_TRUE(ui.Shows("GuildMemberListUI/objActions"));

    Edit([](sandbox::Role& role) {
        // Func 1 is a plain member, so Brannoc, Ysolde and Dunya leave, and Dunya is the one the
        // panel is open for. Of seven, four remain: the player, Maren, Osric and Tamsin.
        std::erase_if(role.Guild.Others, [](const sandbox::GuildPerson& member) { return member.Func == 1; });
        role.Guild.PushAt = 1;
    });
    ui.WaitUntil([&] { return table.RowCount() == 4; }, "the list to shorten");
    EXPECT_FALSE(ui.Shows("GuildMemberListUI/objActions")) << "its member has gone";
    EXPECT_TRUE(server.Received(Command::EditGuildRole).empty());
    EXPECT_EQ(ui.Read("GuildMemberListUI/memberCount"), "4/30");
}

TEST_F(GuildJourney, AGuildIdThatComesWithoutItsGuildMakesTheSceneFetchIt)
{
    EnterHomeWithoutGuild();
    OpenGuild();
    // Counted while the player has no guild, so that the one fetch expected later can come only
    // from the new id.
    const size_t fetches = server.Received(Command::GuildData).size();
    // The role's own push brings the id alone.
    Edit([](sandbox::Role& role) { role.GuildId = 1; });
    ui.WaitFor(Tab);
    EXPECT_EQ(server.Received(Command::GuildData).size(), fetches + 1);
    EXPECT_EQ(ui.Read(Format("{0}/president", Tab)), "President: Maren");
}

TEST_F(GuildJourney, EachSideMadeBeforeShowsTheGuildAndBoardOfNow)
{
    EnterHome();
    OpenGuild();
    EXPECT_EQ(ui.Read(Format("{0}/guildName", Tab)), "《Lantern Watch》");
    Edit([](sandbox::Role& role) { role.GuildId = 0; });
    ui.WaitFor(Board);

    // Taken into another guild: the side made for the first one shows the new one.
    Edit([this](sandbox::Role& role) {
        // The new guild's data is filled in before the id points to it, and both happen in one
        // edit, so that the client is not shown id 17 with the old guild's name.
        sandbox::EnterBoardGuild(role.Guild, *sandbox::FindBoardGuild(17), Client().ServerNow());
        role.GuildId = 17;
    });
    // The name is read only once the tab shows; the order of the two conditions matters.
    ui.WaitUntil([&] { return ui.Shows(Tab) && ui.Read(Format("{0}/guildName", Tab)) == "《Red Kiln》"; },
                 "the new guild");
    EXPECT_FALSE(ui.Shows(Board));

    Edit([](sandbox::Role& role) { role.GuildId = 0; });
    ui.WaitFor(Board);
    EXPECT_EQ(ui.Read(Format("{0}/GuildRow[0]/guildName", Board)), "《Ember Crown》");
    // The board starts again at its first page and with its first guild, though it was shown once
    // before.
    EXPECT_EQ(ui.Read(Format("{0}/pageText", Board)), "1/3");
    EXPECT_FALSE(ui.Shows(Tab));
    ui.ExpectTidy("the guild scene after joining and leaving twice");
}

class GuildOnADisplay : public GuildJourney, public testing::WithParamInterface<Display> {
protected:
    // Opens a window, checks its layout, takes the picture and closes it again, so that the caller
    // is back where it was and can go straight on to the next button. The window's name serves
    // both as its path and as the label of the layout check.
    void Look(const std::string& button, const char* dialog, std::string_view name)
    {
        TapToOpen(button, dialog);
        ui.ExpectTidy(dialog);
        Shot(Format("{0}-{1}", name, GetParam().Name));
        TapToLeave(dialog);
    }
};

TEST_P(GuildOnADisplay, EveryGuildScreenHasRoom)
{
    // The display is chosen before the player enters, so that all the screens are laid out for it
    // from the start. The player is president because the announcement's edit button is not shown
    // to a plain member.
    ShowOn(GetParam());
    EnterHomeAsPresident();
    OpenGuild();
    ui.ExpectTidy("the guild");
    Shot(Format("guild-{0}", GetParam().Name));
    Look(Format("{0}/buttonMembers", Tab), "GuildMemberListUI", "members");
    Look(Format("{0}/buttonRequests", Tab), "GuildApproveRequestsUI", "requests");
    Look(Format("{0}/buttonLogs", Tab), "GuildLogUI", "log");
    Look(Format("{0}/buttonEditAnnouncement", Tab), "GuildEditAnnouncementUI", "announcement");
    Look(Format("{0}/buttonGuildList", Tab), "ListGuildUI", "board-view-only");

    // Leaving the guild is the way to the board within one run, so the windows that belong to the
    // guild have to be looked at before this point.
    TapToOpen(Format("{0}/buttonExit", Tab), "MessageActionUI");
    TapToLeave("MessageActionUI", "btnActions");
    ui.WaitFor(Board);
    ui.ExpectTidy("the board");
    Shot(Format("board-{0}", GetParam().Name));
    Look(Format("{0}/buttonCreate", Board), "CreateGuildUI", "create");
    ui.Tap("GuildSceneUI/buttonClose");
    WaitForState(GameState::Home);

    ui.Tap("HomeMenu/buttonActivity");
    ui.WaitFor("ActivityUI");
    ui.ExpectTidy("the hub");
    Shot(Format("hub-{0}", GetParam().Name));
    // A card is seen whole or not at all, never cut through its words.
    const Rect view = ui.Find("ActivityUI/viewportRect").ScreenRect();
    for (const char* card : {"buttonColoaWar", "buttonDovavOzuWar", "buttonArena", "buttonGuildWar"}) {
        const Rect shown = ui.Find(Format("ActivityUI/{0}", card)).ScreenRect();
        const float left = shown.origin.x, right = left + shown.size.x;
        const float viewLeft = view.origin.x, viewRight = viewLeft + view.size.x;
        // A card may lie wholly inside the view or wholly outside it, with 1 allowed for rounding.
        // In a view from 0 to 1000, a card from 0 to 400 is whole and one from 1000 to 1400 is
        // away, but one from 900 to 1300 is neither and fails.
        const bool whole = left >= viewLeft - 1 && right <= viewRight + 1;
        const bool away = right <= viewLeft + 1 || left >= viewRight - 1;
        EXPECT_TRUE(whole || away) << card;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuildOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
