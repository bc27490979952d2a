/*
 * Puts the guild screens through records that break the expected shape and checks that they stay
 * tidy and can still be left. A table holds one builder for each kind of nonsense, and the
 * parameterized test sends the chosen record in three ways in turn: as rows of the guild board, as
 * the reply to founding a guild, and as a push that nobody requested. A second, plain fixture
 * pushes stray replies and compares the board before and after. Both fixtures start with a player
 * who has no guild, because the board is what such a player sees first.
 */
#include "base/Format.h"
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "framework/sync/SyncMapModel.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/guild/GuildState.h"
#include "support/ui/Journey.h"

#include <climits>
#include <functional>
#include <numeric>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;
constexpr int64_t HugeLong = LLONG_MAX;
constexpr int UnknownId = 9999;
// Larger than the 2,147,483,647 that a 32-bit int can hold, so a status narrowed to int would turn
// into another number.
constexpr int64_t FarFuture = 4'000'000'000LL;
constexpr int HostileGuildId = 77;

const std::string LongText(400, 'W');
const std::string Markup = "<img src=\"http://127.0.0.1:1/x.png\"><size=200>Grand</size> <color=#ff0000>guild</color>";

// Shared by the calls that tap controls and back out again; the dialogs that TourDialog is given
// are all among them.
constexpr const char* Dialogs[] = {"MessageUI",     "MessageActionUI",        "GuildLogUI",
                                   "ListGuildUI",   "GuildMemberListUI",      "GuildApproveRequestsUI",
                                   "CreateGuildUI", "GuildEditAnnouncementUI"};

// The warlord is the last parameter but goes into field 3, before glory and status, which are
// written as 64-bit values. A caller that sets a warlord must therefore spell out glory and status
// as well.
FBEncode Member(int id, const std::string& userId, const std::string& name, int64_t glory = 0, int64_t status = 0,
                int warlord = 5)
{
    return MapElement(id)
        .addString(1, userId)
        .addString(2, name)
        .addInt(3, warlord)
        .addLong(4, glory)
        .addLong(5, status);
}

std::vector<FBEncode> Many(int count, const std::string& name)
{
    std::vector<FBEncode> members;
    // Ids start at 1 and user ids at 5001. Glory equals the id, and each third member has its id
    // as status: member 3 gets status 3, member 4 gets 0.
    for (int id = 1; id <= count; ++id)
        members.push_back(Member(id, Format("{0}", 5000 + id), Format("{0}{1}", name, id), id, id % 3 ? 0 : id));
    return members;
}

std::vector<std::string> Lines(int count)
{
    std::vector<std::string> lines;
    for (int line = 0; line < count; ++line)
        lines.push_back(Format("{0};line {0} {1}", 1'700'000'000 + line, line % 7 ? "" : LongText));
    return lines;
}

/// A guild as a server that keeps no rules could send it.
struct HostileGuild {
    // Also names the test case and the screenshots, and selects the extra checks in the test, so
    // it must be unique and made of letters, digits or underscores.
    const char* Name;
    // A builder and not a finished value: each use in the test encodes the record afresh.
    std::function<FBEncode()> Guild;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HostileGuild. Without it a failing case would print the parameter as raw bytes.
void PrintTo(const HostileGuild& guild, std::ostream* out)
{
    *out << guild.Name;
}

const HostileGuild Guilds[] = {
    {"absent", [] { return FBEncode(); }},
    {"widths",
     [] {
         // Each field has another type than in the records below: numbers for the name and
         // president (1, 2), text for the member and request arrays (5, 7), ints for the log lines
         // (6), and a 64-bit value in field 21.
         return FBEncode()
             .addInt(1, 5)
             .addInt(2, 7)
             .addString(5, "members")
             .addArrayInt(6, {1, 2, 3})
             .addString(7, "requests")
             .addInt(8, 9)
             .addString(9, "glory")
             .addString(10, "many")
             .addString(11, "first")
             .addLong(21, HugeLong);
     }},
    {"huge",
     [] {
         // The president "5001" is the first member that Many builds, so this record strains sizes
         // and limits while its references still resolve.
         return FBEncode()
             .addString(1, LongText)
             .addString(2, "5001")
             .addInt(4, Huge)
             .addArrayObject(5, Many(10'000, LongText))
             .addArrayString(6, Lines(3'000))
             .addArrayObject(7, Many(2'000, "Asker"))
             .addString(8, LongText + LongText)
             .addLong(9, HugeLong)
             .addInt(10, Huge)
             .addInt(11, Huge)
             .addMapInt(19, {{GuildModel::GuildLevelResearch, Huge}})
             .addInt(21, Huge);
     }},
    {"negative",
     [] {
         // The president "1" is a real member here. What is odd are the amounts below zero and the
         // statuses of plus and minus four billion.
         return FBEncode()
             .addString(1, "Below")
             .addString(2, "1")
             .addArrayObject(5, {Member(1, "1", "Ahead", -5, FarFuture), Member(2, "2", "Back", -1, -FarFuture)})
             .addLong(9, -100)
             .addInt(10, -5)
             .addInt(11, -3)
             .addInt(21, -1);
     }},
    {"markup",
     [] {
         // The president's user id is itself markup and matches the first member. The second
         // member's name closes a tag that was never opened and opens one that is never closed,
         // and the last log line has a second semicolon.
         return FBEncode()
             .addString(1, Markup)
             .addString(2, "<b>p</b>")
             .addArrayObject(5, {Member(1, "<b>p</b>", Markup), Member(2, "2", "</font><u>x")})
             .addArrayString(6, {"1700000000;" + Markup, Markup, "1700000000;a;" + Markup})
             .addArrayObject(7, {Member(3, "3", Markup)})
             .addString(8, Markup);
     }},
    {"unknown",
     [] {
         // The president matches no member, member 1 comes twice, and a REMOVE names an id that
         // was never added. The log times are no number, too large for 64 bits, negative or empty,
         // and one entry has no semicolon at all.
         return FBEncode()
             .addString(1, "Strangers")
             .addString(2, "nobody")
             .addInt(4, UnknownId)
             .addArrayObject(5, {Member(1, "1", "Odd", 10, 0, UnknownId), Member(1, "1", "Twice", 20),
                                 MapElement(8, SyncMapHeader::REMOVE)})
             .addArrayString(6, {"abc;x", "99999999999999999999;x", "-5;old", ";", "", "12;"})
             .addArrayObject(7, {Member(4, "", "", 0, 0, -1)})
             .addInt(11, UnknownId);
     }},
};

/// The player's own join requests (social key 2) as such a server sends them.
FBEncode PendingRequests(std::string_view kind)
{
    FBEncode social = SyncElement(ClientModel::PROP_COMMUNICATION);
    if (kind == "widths")
        return social.addString(2, "asked");
    if (kind == "huge") {
        std::vector<int> asked(10'000);
        // Fills in -5,000 up to 4,999, so the long list also contains zero and negative ids.
        std::iota(asked.begin(), asked.end(), -5'000);
        return social.addArrayInt(2, asked);
    }
    // The remaining records share this list: a negative id, zero, and one unknown id given twice.
    return social.addArrayInt(2, {-1, 0, UnknownId, UnknownId});
}

class HostileGuildServer : public Journey, public testing::WithParamInterface<HostileGuild> {
protected:
    void SetUp() override
    {
        server.EditNewRoles([](sandbox::Role& role) { role.GuildId = 0; });
        EnterHome();
    }

    /// The guild as a push that also moves the player into it.
    void PushGuild(const FBEncode& guild)
    {
        // Key 1 is the player's own guild id. It travels in the same message as the guild; the
        // last test leaves it out and expects the guild tab to stay away.
        const FBEncode sync = SyncElement(ClientModel::PROP_COMMUNICATION).addInt(1, HostileGuildId);
        server.Push(Command::GuildData,
                    FBEncode().addObject(0, guild).addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, {sync}));
        ui.Wait(0.5);
    }

    void TourDialog(const std::string& button, const char* dialog, const std::vector<std::string>& controls)
    {
        TapToOpen(button, dialog);
        ui.Wait(0.5);
        ui.ExpectTidy(dialog);
        ui.Shot(Format("guild/hostile/{0}-{1}", GetParam().Name, dialog));
        ui.TapEachAndClose(controls, Dialogs, dialog);
        ui.CloseWithBack(Dialogs);
    }
};

// No guild record may throw, log an error, hang, draw markup that it was sent, or run out of its box.
TEST_P(HostileGuildServer, TheGuildScreensShowNonsenseHarmlessly)
{
    // The board's reply: rows of nonsense and a board size that no page count can follow.
    std::vector<FBEncode> rows{GetParam().Guild(), GetParam().Guild(), FBEncode().addInt(0, -1)};
    // A page far longer than any page.
    if (GetParam().Name == std::string("huge"))
        for (int id = 1; id <= 5'000; ++id)
            rows.push_back(FBEncode().addInt(0, id).addString(1, Format("Row {0}", id)));
    // Queued before the tap, since entering the guild scene fetches the list. Only "negative"
    // starts with an n and gets -Huge, which still fits an int; the others get INT_MAX.
    server.ReplyNextWith(Command::FetchGuildList,
                         FBEncode().addArrayObject(0, rows).addInt(1, GetParam().Name[0] == 'n' ? -Huge : Huge));
    ui.Tap("HomeMenu/buttonGuild");
    WaitForState(GameState::Guild);
    ui.WaitFor("GuildSceneUI/tabGuildList");
    ui.Wait(0.5);
    ui.ExpectTidy("the board");
    ui.Shot(Format("guild/hostile/{0}-board", GetParam().Name));
    ui.TapEachAndClose({"GuildSceneUI/GuildRow[0]/btnJoin", "GuildSceneUI/buttonNext", "GuildSceneUI/buttonPrev"},
                       Dialogs, "GuildSceneUI");
    // The player's pending requests as no server should send them, then a join that redraws the rows.
    server.Push(Command::GuildData,
                FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, {PendingRequests(GetParam().Name)}));
    ui.Wait(0.5);
    ui.TapEachAndClose({"GuildSceneUI/GuildRow[1]/btnJoin"}, Dialogs, "GuildSceneUI");
    ui.ExpectTidy("the board after a join");

    // Founded, with the nonsense as the new guild.
    TapToOpen("GuildSceneUI/buttonCreate", "CreateGuildUI");
    ui.Type("CreateGuildUI/inputName", "Hostile Hall");
    // The typed name does not come back: the reply carries the record instead, and the scene must
    // still switch to the guild tab, even for the empty one.
    server.ReplyNextWith(Command::CreateGuild, FBEncode().addObject(0, GetParam().Guild()));
    ui.Tap("CreateGuildUI/buttonCreate");
    ConfirmSpending();
    ui.WaitFor("GuildSceneUI/tabGuild");
    EXPECT_FALSE(ui.Shows("CreateGuildUI"));
    ui.ExpectTidy("the guild");
    ui.Shot(Format("guild/hostile/{0}-guild", GetParam().Name));
    // Name is a plain char pointer, so one side has to be a std::string; otherwise == would
    // compare addresses and not text.
    if (GetParam().Name == std::string("markup")) {
        EXPECT_EQ(ui.Read("GuildSceneUI/guildName"), Format("《{0}》", Markup)) << "shown as sent, never drawn";
        EXPECT_EQ(ui.Read("GuildSceneUI/announcement"), Markup);
    }
    if (GetParam().Name == std::string("unknown")) {
        EXPECT_EQ(ui.Read("GuildSceneUI/president"), "President: ") << "a president who is not among the members";
    }

    // The same guild again, never asked for.
    PushGuild(GetParam().Guild());
    // Follows the push, so the dialogs open on the pushed guild and not on the one from the
    // founding reply.
    TourDialog("GuildSceneUI/buttonMembers", "GuildMemberListUI",
               {"GuildMemberListUI/GuildMemberRow[0]/objEditFunc", "GuildMemberListUI/GuildMemberRow[1]/objEditFunc"});
    TourDialog("GuildSceneUI/buttonRequests", "GuildApproveRequestsUI",
               {"GuildApproveRequestsUI/GuildRequestRow[0]/objApprove"});
    TourDialog("GuildSceneUI/buttonLogs", "GuildLogUI", {});
    ui.TapEachAndClose({"GuildSceneUI/buttonExit", "GuildSceneUI/buttonEditAnnouncement"}, Dialogs, "GuildSceneUI");
    ui.Tap("GuildSceneUI/buttonClose");
    WaitForState(GameState::Home);
}

INSTANTIATE_TEST_SUITE_P(Records, HostileGuildServer, testing::ValuesIn(Guilds),
                         [](const testing::TestParamInfo<HostileGuild>& info) { return std::string(info.param.Name); });

class HostileGuildPushes : public Journey {};

// Replies that nobody asked for, and a guild for a player who has none, move nothing.
TEST_F(HostileGuildPushes, UnaskedRepliesAndAGuildWithoutItsIdChangeNothing)
{
    server.EditNewRoles([](sandbox::Role& role) { role.GuildId = 0; });
    EnterHome();
    ui.Tap("HomeMenu/buttonGuild");
    WaitForState(GameState::Guild);
    ui.WaitFor("GuildSceneUI/tabGuildList");
    // Read before the pushes, as the value to compare with once they have all arrived.
    const std::string first = ui.Read("GuildSceneUI/GuildRow[0]/guildName");

    for (const Command command : {Command::FetchGuildList, Command::JoinGuild, Command::CreateGuild, Command::QuitGuild,
                                  Command::EditGuildRole}) {
        // Shaped like a board reply with one row, "Ghost", and another number in field 1. If the
        // client took it in, the first row or the page text checked below would change.
        server.Push(command,
                    FBEncode().addArrayObject(0, {FBEncode().addInt(0, 3).addString(1, "Ghost")}).addInt(1, 99));
        ui.Wait(0.3);
    }
    server.Push(Command::GuildData, FBEncode().addObject(0, FBEncode().addInt(0, 3).addString(1, "Ghost")));
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("GuildSceneUI/GuildRow[0]/guildName"), first);
    EXPECT_EQ(ui.Read("GuildSceneUI/pageText"), "1/3");
    EXPECT_TRUE(ui.Shows("GuildSceneUI/tabGuildList")) << "no id, no guild tab";
    ui.ExpectTidy("the board");
}

} // namespace
} // namespace velmor
