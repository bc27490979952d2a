/*
 * Opens the guild war rooms and the frontier lobby on lists that are missing, wrongly typed,
 * enormous, negative or full of markup, and presses their buttons. Each record builds a room list
 * and a match list; the parameterised test serves the first to the room screen and the second to
 * the lobby, as a reply and then as unrequested pushes. A separate test sends stray replies and a
 * broken guild record, then cuts the link while a page is being fetched. Replies are prepared
 * before the tap that asks for them.
 */
#include "base/Format.h"
#include "features/war/rooms/GuildWarMembersUI.h"
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "journey/war/WarRoomsJourney.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/guild/GuildState.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;
constexpr int64_t HugeLong = LLONG_MAX;
const std::string LongText(400, 'W');
// Begins with an image tag, which is the text the room cell must show literally in the markup
// record.
const std::string Markup = "<img src=\"http://127.0.0.1:1/x.png\"><size=200>Grand</size> <color=#ff0000>guild</color>";

// The room screen and the lobby are not listed here; the calls below name them separately as the
// screen to come back to.
constexpr const char* Dialogs[] = {"MessageUI",           "MessageActionUI",         "RegisterGuildWarUI",
                                   "GuildWarMembersUI",   "AcceptGuildWarRequestUI", "GuildWarAssignTitleUI",
                                   "GuildWarTitleHelpUI", "SetupGuildWarUI",         "SetupFightingBaseUI",
                                   "TDCRegisterRoomUI"};

// Room(2, 3, ...) carries -5 in field 3, 194 in field 5, 3 in field 9 and -2 in field 10; an odd
// id puts Huge in field 3 instead. The name goes out twice, in fields 6 and 11.
FBEncode Room(int id, int clientId, const std::string& name, int64_t start, int power = 1000)
{
    return FBEncode()
        .addInt(0, id)
        .addLong(2, start)
        .addInt(3, id % 2 ? Huge : -5)
        .addInt(4, id)
        .addInt(5, id * 97)
        .addString(6, name)
        .addInt(7, power)
        .addInt(9, clientId)
        .addInt(10, -id)
        .addString(11, name);
}

/// A room list and a match list as a server that keeps no rules could send them.
struct HostileWars {
    const char* Name;
    // A function rather than a finished message: the large lists are built only when a test asks
    // for them, and anew at each call.
    std::function<FBEncode()> Rooms;
    std::function<FBEncode()> Matches;
};

// Lets GoogleTest print the record's name instead of the bytes of its two functions.
void PrintTo(const HostileWars& wars, std::ostream* out)
{
    *out << wars.Name;
}

const HostileWars Cases[] = {
    {"absent", [] { return FBEncode(); }, [] { return FBEncode(); }},
    {"widths", [] { return FBEncode().addString(0, "rooms").addString(1, "many"); },
     [] {
         // Text in place of an array, and an array of ints where the huge and negative records
         // send longs.
         return FBEncode().addString(0, "members").addArrayInt(1, {1, 2});
     }},
    {"huge",
     [] {
         // The remainders mix the extremes. Room 15 has client 16, the 400-letter name, a start of
         // HugeLong and a power of Huge; room 7 has client 0, a start of 0 and the short name.
         std::vector<FBEncode> rooms;
         for (int id = 1; id <= 3'000; ++id)
             rooms.push_back(Room(id, id % 3 ? 0 : id + 1, id % 5 ? "Far" : LongText, id % 7 ? HugeLong : 0,
                                  id % 2 ? Huge : -Huge));
         // Field 1 says Huge, whatever the number of rooms that really come with it.
         return FBEncode().addArrayObject(0, rooms).addInt(1, Huge);
     },
     [] {
         // Two arrays of equal length here, so the strain lies in the size and the values; the
         // markup record is the one whose lengths differ.
         std::vector<int> members(5'000, Huge);
         std::vector<int64_t> starts(5'000, HugeLong);
         return FBEncode().addArrayInt(0, members).addArrayLong(1, starts);
     }},
    {"negative", [] { return FBEncode().addArrayObject(0, {Room(-1, -1, "Below", -1, -1)}).addInt(1, -Huge); },
     [] {
         // -HugeLong is one above the lowest 64-bit value, so it can be negated without overflow,
         // though subtracting a time from it may not fit.
         return FBEncode().addArrayInt(0, {-5, -1, 500}).addArrayLong(1, {-1, -HugeLong, 0});
     }},
    {"markup",
     [] {
         return FBEncode()
             .addArrayObject(0, {Room(1, 0, Markup, 1'700'000'000), Room(2, 3, Markup, 1'700'000'000)})
             .addInt(1, 2);
     },
     [] {
         // Three entries in the first array against one in the second, so code that walks both by
         // a single index would run past the end of the shorter.
         return FBEncode().addArrayInt(0, {1, 2, 3}).addArrayLong(1, {3});
     }},
};

class HostileWarRooms : public WarRoomsJourney, public testing::WithParamInterface<HostileWars> {
protected:
    // Checks the layout before anything is pressed, then taps each control and closes what it
    // opened, and ends with the given screen in front for the caller's next step.
    void Tour(const std::vector<std::string>& controls, const char* screen)
    {
        ui.Wait(0.5);
        ui.ExpectTidy(screen);
        ui.TapEachAndClose(controls, Dialogs, screen);
        ui.CloseWithBack(Dialogs, screen);
    }
};

// No room list, match list or guild record may throw, log an error, hang, or draw markup that it was sent.
TEST_P(HostileWarRooms, TheRoomsAndTheLobbyShowNonsenseHarmlessly)
{
    EnterHomeAsFounder();
    OpenHub();
    // Both war buttons are pressed after these two turns of the hub's cards; the wait lets one
    // turn finish before the next press.
    for (int card = 0; card < 2; ++card) {
        ui.Tap("ActivityUI/buttonNext");
        ui.Wait(1.6);
    }
    server.ReplyNextWith(Command::LmcFetchRooms, GetParam().Rooms());
    ui.Tap("ActivityUI/buttonGuildWar");
    ui.Wait(1);
    // Opening is not demanded. If the room screen stays shut, the test goes straight on to the
    // lobby.
    if (ui.Shows("GuildWarRoomUI")) {
        ui.Shot(Format("war/hostile/{0}-rooms", GetParam().Name));
        // Name is a plain char pointer, so one side has to be a std::string; comparing two
        // pointers would compare addresses instead of letters.
        if (GetParam().Name == std::string("markup")) {
            EXPECT_THAT(ui.Read("GuildWarRoomUI/GuildWarRoomIdleCell[0]/guildName"), testing::StartsWith("<img src="))
                << "as sent, never drawn";
        }
        // Prepared afresh, because the first reply was spent on opening the screen and turning the
        // pages asks for the list again.
        server.ReplyNextWith(Command::LmcFetchRooms, GetParam().Rooms());
        Tour({"GuildWarRoomUI/buttonNext", "GuildWarRoomUI/buttonPrev",
              "GuildWarRoomUI/GuildWarRoomIdleCell[0]/buttonAction",
              "GuildWarRoomUI/GuildWarRoomPlayingCell[0]/buttonEnter", "GuildWarRoomUI/objRegister",
              "GuildWarRoomUI/objSetupTitle", "GuildWarRoomUI/objSetupForces"},
             "GuildWarRoomUI");
        // Back to the hub, where the lobby's button is.
        TapToLeave("GuildWarRoomUI");
    }

    server.ReplyNextWith(Command::TdcMatches, GetParam().Matches());
    ui.Tap("ActivityUI/buttonDovavOzuWar");
    ui.Wait(1);
    if (ui.Shows("DovavOzuWarUI")) {
        ui.Shot(Format("war/hostile/{0}-lobby", GetParam().Name));
        // The same nonsense pushed, never asked for, and twice.
        server.Push(Command::TdcMatches, GetParam().Matches());
        // The repeat makes the open lobby replace one nonsensical list with another.
        server.Push(Command::TdcMatches, GetParam().Matches());
        Tour({"DovavOzuWarUI/btnRegister", "DovavOzuWarUI/buttonForces"}, "DovavOzuWarUI");
    }
}

INSTANTIATE_TEST_SUITE_P(Records, HostileWarRooms, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<HostileWars>& info) { return std::string(info.param.Name); });

class HostileWarRoomReplies : public WarRoomsJourney {};

// A guild whose titles and president are nonsense, replies never asked for, and a link that drops in the middle.
TEST_F(HostileWarRoomReplies, StrayRepliesABrokenGuildAndADroppedLinkFoolNoDialog)
{
    EnterHomeAsFounder();
    OpenRooms();
    // One payload for six different commands, none of them pending, so a handler that ignores
    // whether it asked would take in the ghost room.
    for (const Command command : {Command::LmcFetchRooms, Command::LmcCreateRoom, Command::LmcJoinRoom,
                                  Command::LmcSelectMembers, Command::TdcRegister, Command::LmcUpdatePower})
        server.Push(command, FBEncode().addArrayObject(0, {Room(9, 0, "Ghost", 1)}).addInt(1, 99));
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("RegisterGuildWarUI")) << "a power nobody asked for opens nothing";
    // The stray lists said 99 in field 1, and the page count must not have moved.
    EXPECT_EQ(ui.Read("GuildWarRoomUI/pageText"), "1/2");

    // Titles longer than any list, held by strangers; a president the members lack, the player his deputy.
    const FBEncode guild = FBEncode()
                               .addInt(0, FoundedGuildId)
                               .addString(2, "nobody")
                               .addArrayString(3, {Client().IndexModel().UserId()})
                               .addArrayString(17, std::vector<std::string>(500, "stranger"))
                               .addInt(14, Huge)
                               .addInt(15, -Huge);
    // The guild keeps its real id, so the client takes the record as its own guild's, with 500
    // titles, a president called nobody and the player listed in field 3.
    server.Push(Command::GuildData, FBEncode().addObject(0, guild));
    ui.Wait(0.5);
    TapToOpen("GuildWarRoomUI/objRegister", "RegisterGuildWarUI");
    // The -Huge in field 15 counts as zero wars so far, which makes the coming one number 1.
    EXPECT_EQ(ui.Read("RegisterGuildWarUI/dailyMatchCount"), "War 1 of the day") << "a count below zero is none";
    // The same record again while the dialog is open, so that its refresh is tested as well as its
    // first drawing.
    server.Push(Command::GuildData, FBEncode().addObject(0, guild));
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("RegisterGuildWarUI/guildPower"), "2,147,483,647") << "the share in 64 bits, not wrapped";
    TapToOpen("RegisterGuildWarUI/buttonMembers", "GuildWarMembersUI");
    const GuildWarMembersUI& chooser = ui.Find("GuildWarMembersUI").Get<GuildWarMembersUI>();
    EXPECT_FALSE(chooser.Selected().contains("nobody")) << "a president who is not a member is nobody to send";
    ui.ExpectTidy("the chooser");
    TapToLeave("GuildWarMembersUI");
    ui.CloseWithBack(Dialogs, "GuildWarRoomUI");

    // The link drops as the next page is asked for; the list stays as it was and takes the next press.
    server.DropLinkAtNext();
    ui.Tap("GuildWarRoomUI/buttonNext");
    // Leaves time for the lost request to fail and for a message about it to appear, which the
    // next line closes.
    ui.Wait(3);
    ui.CloseWithBack(Dialogs, "GuildWarRoomUI");
    ui.ExpectTidy("the rooms after a dropped link");
    ui.Tap("GuildWarRoomUI/buttonNext");
    // The page changes only when the reply has come, so the test waits for the text rather than
    // reading it straight after the tap.
    ui.WaitUntil([&] { return ui.Read("GuildWarRoomUI/pageText") == "2/2"; }, "the next page");
}

} // namespace
} // namespace velmor
