#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "features/guild/board/CreateGuildUI.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/guild/GuildState.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr const char* Tab = "GuildSceneUI/tabGuild";
constexpr const char* Board = "GuildSceneUI/tabGuildList";

/// The sandbox's guild, Lantern Watch: Maren presides; Tovald (glory 50) and Isra (10) are vice presidents; Bren,
/// Cael and Dunya are members, Bren and Cael offline; Fenn and Lio ask to join.
class GuildJourney : public Journey {
protected:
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
        server.EditNewRoles([](sandbox::Role& role) {
            role.Guild.Func = GuildModel::FuncPresident;
            role.Guild.Others.front().Func = GuildModel::FuncVicePresident;
        });
        EnterHome();
    }

    void EnterHomeWithoutGuild()
    {
        server.EditNewRoles([](sandbox::Role& role) { role.GuildId = 0; });
        EnterHome();
    }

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
    for (const char* later : {"buttonContribute", "buttonResearch", "buttonShop"})
        EXPECT_FALSE(Button(ui.Find(Format("{0}/{1}", Tab, later))).IsInteractable()) << later;

    TapToOpen(Format("{0}/buttonLogs", Tab), "GuildLogUI");
    EXPECT_EQ(ui.Read("GuildLogUI/content"), "(15/11/2023 08:13:20) <b>Delta</b>\nnot a time\n"
                                             "(15/11/2023 06:13:20) Beta\n(15/11/2023 05:13:20) Alpha");
    Shot("log");
    TapToLeave("GuildLogUI");

    TapToOpen(Format("{0}/buttonGuildList", Tab), "ListGuildUI");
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
    EXPECT_EQ(ui.Read("GuildMemberListUI/onlineCount"), "4");
    const std::vector<std::string> names = ReadRows("GuildMemberListUI/table", "GuildMemberRow", "memberName");
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names[0], "Maren\n(900)");
    EXPECT_EQ(names[1], "Tovald\n(901)") << "the vice president with more glory first";
    EXPECT_EQ(names[2], "Isra\n(902)");
    EXPECT_EQ(names[3], "Bren\n(903)");
    EXPECT_EQ(names[4], Format("{0}\n({1})", RoleName, Client().IndexModel().UserId())) << "by glory among members";
    EXPECT_FALSE(ui.Shows("GuildMemberListUI/GuildMemberRow[4]/btnChat")) << "no chat with oneself";
    EXPECT_EQ(ui.Read("GuildMemberListUI/GuildMemberRow[0]/func"), "Leader");
    EXPECT_EQ(ui.Read("GuildMemberListUI/GuildMemberRow[3]/offlineTime"), "1m");
    EXPECT_EQ(ui.Read("GuildMemberListUI/GuildMemberRow[5]/offlineTime"), "1d");
    EXPECT_FALSE(ui.Shows("GuildMemberListUI/objEditFunc")) << "a member changes nobody's role";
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
    const size_t fetches = server.Received(Command::FetchGuildList).size();
    server.RefuseNext(1, "Not today.");
    ui.Tap("MessageActionUI/btnActions");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("MessageActionUI")) << "a refused quit keeps the question open";
    EXPECT_TRUE(Client().CommunicationData().HasGuild());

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
    ui.WaitUntil([&] { return ui.Read(Format("{0}/pageText", Board)) == "2/3"; }, "the second page");
    EXPECT_EQ(server.Received(Command::FetchGuildList).back().getInt(4), 1);
    EXPECT_EQ(ui.Read(Format("{0}/GuildRow[0]/guildName", Board)), "《Quiet River》");
    ui.Tap(Format("{0}/buttonNext", Board));
    ui.WaitUntil([&] { return ui.Read(Format("{0}/pageText", Board)) == "3/3"; }, "the last page");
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
    EXPECT_TRUE(server.Received(Command::CreateGuild).empty());

    std::vector<Node> banners = ui.Find("CreateGuildUI/icons").Children();
    std::erase_if(banners, [](const Node& banner) { return banner.Size().x <= 0; });
    ASSERT_EQ(banners.size(), 25u);
    ui.TapAt(banners[7].ScreenRect().Center());
    EXPECT_EQ(ui.Find("CreateGuildUI").Get<CreateGuildUI>().GuildType(), 7);
    ui.Type("CreateGuildUI/inputName", "Salt Wind");
    ui.Tap("CreateGuildUI/buttonCreate");
    ConfirmSpending();
    ui.WaitFor(Tab);
    const MsgDecode sent = server.Received(Command::CreateGuild).back();
    EXPECT_EQ(sent.getString(0), "Salt Wind");
    EXPECT_EQ(sent.getInt(1), 7);
    EXPECT_EQ(sent.getInt(2), 200);
    EXPECT_FALSE(ui.Shows("CreateGuildUI"));
    EXPECT_EQ(ui.Read(Format("{0}/guildName", Tab)), "《Salt Wind》");
    EXPECT_FALSE(PlayerSession::Current().Guild().GuildList) << "the board is dropped";
    EXPECT_TRUE(ui.Shows(Format("{0}/buttonEditAnnouncement", Tab))) << "the founder presides";
}

} // namespace
} // namespace velmor
