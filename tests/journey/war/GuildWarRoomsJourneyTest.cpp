/*
 * Plays through the guild war's rooms against the sandbox server: paging, registering and
 * withdrawing a room, accepting another guild's, choosing members, giving titles and setting up
 * the force. The tests enter as a plain member, a founder or a president, and compare what the
 * screens show with the fields of the commands that the server received. Edit changes the
 * sandbox's own state, and a guild push then carries the change into screens that are already
 * open. Much of what is shown arrives by reply or push, so the tests wait for a visible sign of it
 * before they check the models or the next request.
 */
#include "data/tables/heroes/HeroInfo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "features/war/rooms/GuildWarAssignTitleUI.h"
#include "features/war/rooms/GuildWarMembersUI.h"
#include "features/war/rooms/GuildWarRoomUI.h"
#include "features/war/rooms/RegisterGuildWarUI.h"
#include "journey/war/WarRoomsJourney.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/guild/GuildState.h"
#include "state/requests/war/WarResponses.h"

#include <algorithm>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr const char* Rooms = "GuildWarRoomUI";
// Idle cells are rooms still looking for an opponent and playing cells are wars between two
// guilds. Both kinds share one page, and a room that is accepted moves from the first to the
// second.
constexpr const char* IdleRow = "GuildWarRoomUI/GuildWarRoomIdleCell";
constexpr const char* PlayingRow = "GuildWarRoomUI/GuildWarRoomPlayingCell";

using GuildWarRooms = WarRoomsJourney;

// Shows the rooms as a member without office sees them: he can page, watch and enter his own
// guild's war, but the tools for registering, accepting and titles are hidden or disabled.
TEST_F(GuildWarRooms, AMemberPagesThroughTheRoomsSeesNoOfficersToolsAndEntersHisGuildsWar)
{
    EnterHome();
    OpenRooms();
    Shot("rooms-member");
    // Field 0 is the page, counted from zero, and field 1 the rooms per page. Nine rooms at seven
    // a page leave two for the second.
    const MsgDecode fetched = server.Received(Command::LmcFetchRooms).back();
    EXPECT_EQ(fetched.getInt(0), 0);
    EXPECT_EQ(fetched.getInt(1), 7);
    EXPECT_EQ(ui.Read("GuildWarRoomUI/pageText"), "1/2") << "nine rooms, seven a page";
    EXPECT_FALSE(ui.Shows("GuildWarRoomUI/objGroupGuild"));
    EXPECT_FALSE(ui.Shows("GuildWarRoomUI/objSetupTitle"));
    EXPECT_FALSE(Button(ui.Find("GuildWarRoomUI/objRegister")).IsInteractable());
    EXPECT_TRUE(ui.Shows("GuildWarRoomUI/objSetupForces"));
    EXPECT_TRUE(ui.Shows("GuildWarRoomUI/objNotifyForces")) << "one base of five stands ready";

    // The guild's own war, begun a minute ago, against Jade Tide; another war to watch; open rooms.
    EXPECT_EQ(ui.Read(Format("{0}[0]/hostName", PlayingRow)), "Lantern Watch");
    EXPECT_EQ(ui.Read(Format("{0}[0]/clientName", PlayingRow)), "Jade Tide");
    EXPECT_EQ(ui.Read(Format("{0}[0]/numOfViewers", PlayingRow)), "3/30");
    EXPECT_TRUE(ui.Shows(Format("{0}[0]/buttonEnter", PlayingRow)));
    EXPECT_FALSE(ui.Shows(Format("{0}[0]/buttonView", PlayingRow)));
    EXPECT_FALSE(ui.Shows(Format("{0}[1]/buttonEnter", PlayingRow)));
    EXPECT_TRUE(ui.Shows(Format("{0}[1]/buttonView", PlayingRow))) << "another guild's war";
    // The row is found by its guild's name, so the check does not depend on where the list puts
    // it.
    const std::string open = RowWhere(IdleRow, "guildName", "Nine Banners");
    EXPECT_EQ(ui.Read(open + "/guildPower"), "630,000") << "90% of 700,000";
    EXPECT_EQ(ui.Read(open + "/buttonText"), "Accept");
    EXPECT_FALSE(Button(ui.Find(open + "/buttonAction")).IsInteractable()) << "a member accepts nothing";

    // The count before the tap lets the test demand exactly one new fetch for the page, without
    // relying on how many came earlier.
    const size_t asked = server.Received(Command::LmcFetchRooms).size();
    ui.Tap("GuildWarRoomUI/buttonNext");
    ui.WaitUntil([&] { return ui.Read("GuildWarRoomUI/pageText") == "2/2"; }, "the second page");
    ASSERT_EQ(server.Received(Command::LmcFetchRooms).size(), asked + 1);
    EXPECT_EQ(server.Received(Command::LmcFetchRooms).back().getInt(0), 1);
    // The two rooms left over may be of either kind, so both kinds of row are added up.
    EXPECT_EQ(ui.FindAll(IdleRow).size() + ui.FindAll(PlayingRow).size(), 2u);
    const size_t fetches = server.Received(Command::LmcFetchRooms).size();
    ui.Tap("GuildWarRoomUI/buttonNext");
    EXPECT_EQ(server.Received(Command::LmcFetchRooms).size(), fetches) << "there is no third page";
    ui.Tap("GuildWarRoomUI/buttonPrev");
    EXPECT_EQ(ui.Read("GuildWarRoomUI/pageText"), "1/2");

    TapToOpen("GuildWarRoomUI/buttonHelp", "MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textTitle"), "Guild War");
    TapToLeave("MessageUI", "buttonConfirm");

    // The war is entered by the room that the battle model names.
    ui.Tap(Format("{0}[0]/buttonEnter", PlayingRow));
    WaitForState(GameState::GuildWar);
    // Field 1 of the map request is the room and field 0 the map version that the client already
    // holds, so 0 asks for the whole map.
    EXPECT_EQ(server.Received(Command::LmcMap).back().getInt(1), Client().BattleData().LMC_RoomId());
    EXPECT_EQ(server.Received(Command::LmcMap).back().getInt(0), 0) << "a fresh map";
}

// Only one page request may be under way at a time. The tests bring about a tap during that wait,
// then a lost link, after which the page must be open to asking again.
TEST_F(GuildWarRooms, ATapWhileAPageIsOnItsWayAsksForNothingUntilItsReplyComesOrItsLinkDrops)
{
    EnterHome();
    OpenRooms();
    // Counts anew on each call, so the same name serves before and after each step.
    const auto asked = [&] { return server.Received(Command::LmcFetchRooms).size(); };
    const size_t before = asked();
    // The cover takes taps from the moment it is asked for, before it shows: wait until a tap would reach the button.
    const auto nextTakesTaps = [&] {
        // Controls lists what a tap would reach at this moment. The button is matched by its
        // description, and is missing from the list while a cover lies over it.
        const std::string next = ui.Find("GuildWarRoomUI/buttonNext").Describe();
        const std::vector<Node> controls = ui.Controls();
        return std::ranges::any_of(controls, [&](const Node& control) { return control.Describe() == next; });
    };
    // The second page does not come, and another request's reply lifts the loading cover they share: a second tap
    // reaches the button while the page is still on its way.
    server.DropNext();
    ui.Tap("GuildWarRoomUI/buttonNext");
    // This request goes past the screen and has an empty callback, so its reply lifts the shared
    // cover without telling the screen anything about its own page.
    GameFlow::Instance().NET_FetchGuildWarRooms(0, 7, Callback<const FetchListRoomResponse&>());
    ui.WaitUntil(nextTakesTaps, "the next page's button free of the loading cover");
    ui.Tap("GuildWarRoomUI/buttonNext");
    // The request whose reply was dropped still counts as received. Page and extra request make
    // two, so a third would mean that the second tap had asked again.
    EXPECT_EQ(asked(), before + 2) << "the page and the other request, nothing for the tap";
    EXPECT_EQ(ui.Read("GuildWarRoomUI/pageText"), "1/2");

    // A dropped link forgets the page: the next tap asks for it again.
    server.DropLinks();
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    ui.WaitUntil(nextTakesTaps, "the next page's button free of the reconnection's cover");
    // Counted after the reconnection is over, so that a fetch made by the reconnection itself is
    // not taken for the tap's.
    const size_t reconnected = asked();
    ui.Tap("GuildWarRoomUI/buttonNext");
    ui.WaitUntil([&] { return ui.Read("GuildWarRoomUI/pageText") == "2/2"; }, "the second page");
    ASSERT_EQ(asked(), reconnected + 1);
    EXPECT_EQ(server.Received(Command::LmcFetchRooms).back().getInt(0), 1);
}

// Follows one founder's room through its life: registered with a chosen share and members,
// withdrawn, registered anew, accepted by Jade Tide and entered as a war.
TEST_F(GuildWarRooms, AFoundersRoomIsRegisteredWithdrawnRegisteredAgainAndAcceptedByAnotherGuild)
{
    EnterHomeAsFounder();
    OpenRooms();
    EXPECT_TRUE(ui.Shows("GuildWarRoomUI/objGroupGuild"));
    EXPECT_EQ(ui.Read("GuildWarRoomUI/objGroupGuild/guildName"), "Night <b>Owls</b>") << "the name as typed";
    EXPECT_TRUE(ui.Shows("GuildWarRoomUI/objSetupTitle"));
    EXPECT_FALSE(ui.Shows(Format("{0}[0]/buttonEnter", PlayingRow))) << "the sandbox guild's war is not his";
    Shot("rooms-president");

    TapToOpen("GuildWarRoomUI/objRegister", "RegisterGuildWarUI");
    EXPECT_EQ(server.Received(Command::LmcUpdatePower).size(), 1u) << "the power comes first";
    Shot("register");
    // The other three members bring 60,000 and the player's heroes 17,293. Later checks take
    // single members off this sum.
    EXPECT_EQ(ui.Read("RegisterGuildWarUI/guildPower"), "77,293") << "the members' 60,000 and the player's heroes";
    EXPECT_EQ(ui.Read("RegisterGuildWarUI/dailyMatchCount"), "War 1 of the day");
    EXPECT_EQ(ui.Read("RegisterGuildWarUI/bonusItemPercent"), "+100%");
    const auto shareColors =
        ui.Find("RegisterGuildWarUI/powerMatch").Property<std::vector<std::string>>("optionColors");
    // The shares run from 100 per cent down to 60 in steps of five, which makes nine entries:
    // entry 2 is 90 per cent and entry 8 is 60.
    ASSERT_EQ(shareColors.size(), 9u);
    EXPECT_EQ(shareColors.front(), "#00ff00") << "the whole power in green";
    EXPECT_NE(shareColors.back(), shareColors.front()) << "60 per cent towards red";
    Dropdown(ui.Find("RegisterGuildWarUI/powerMatch")).SetIndex(2);
    // 90 per cent of 77,293 is 69,563.7, and the fraction is dropped rather than rounded.
    EXPECT_EQ(ui.Read("RegisterGuildWarUI/guildPower"), "69,563") << "90 per cent";
    RegisterGuildWarUI& dialog = ui.Find("RegisterGuildWarUI").Get<RegisterGuildWarUI>();
    // Kept because the request has to carry this very time, even though the clock runs on while
    // the members are being chosen.
    const int64_t startAt = dialog.StartAt();
    EXPECT_GT(startAt, Client().ServerNow() + 30 * 60);
    EXPECT_LE(startAt, Client().ServerNow() + 40 * 60) << "about 35 minutes ahead";

    // The chooser starts with the president, and sends whatever it holds as it closes.
    TapToOpen("RegisterGuildWarUI/buttonMembers", "GuildWarMembersUI");
    const std::string me = Client().IndexModel().UserId();
    EXPECT_EQ(ui.Read("GuildWarMembersUI/numberOfMembers"), "1/4");
    ui.Tap("GuildWarMembersUI/buttonFilter");
    ui.Tap("GuildWarMembersUI/filterTop10");
    EXPECT_EQ(ui.Read("GuildWarMembersUI/numberOfMembers"), "4/4") << "the top ten of four";
    EXPECT_EQ(ui.Read("GuildWarMembersUI/power"), "77,293");
    // Bryn's 20,000 come off the total: 77,293 less 20,000 is 57,293.
    ui.Tap(RowWhere("GuildWarMembersUI/GuildWarMemberRowUI", "memberName", "Bryn\n(931)") + "/toggleSelected");
    EXPECT_EQ(ui.Read("GuildWarMembersUI/power"), "57,293");
    const std::string myRow =
        RowWhere("GuildWarMembersUI/GuildWarMemberRowUI", "memberName", Format("{0}\n({1})", RoleName, me));
    // The player's own row takes no tap, so no choice can leave the president out.
    EXPECT_FALSE(ui.Takes(myRow + "/toggleSelected")) << "the president always goes";
    TapToLeave("GuildWarMembersUI");
    ui.WaitFor("MessageUI");
    // Bryn, 931, was taken off, which leaves the player, 930 and 932. Their order in the message
    // does not matter.
    EXPECT_THAT(server.Received(Command::LmcSelectMembers).back().getArrayString(0),
                UnorderedElementsAre(me, "930", "932"));
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "The members for the war have been chosen.");
    TapToLeave("MessageUI", "buttonConfirm");

    TapToLeave("RegisterGuildWarUI", "buttonRegister");
    // Field 0 is the share in per cent, not the entry's place in the list, and field 1 the start
    // that the dialog showed.
    const MsgDecode created = server.Received(Command::LmcCreateRoom).back();
    EXPECT_EQ(created.getLong(1), startAt);
    EXPECT_EQ(created.getInt(0), 90);
    EXPECT_EQ(server.Received(Command::LmcUnlockAction).size(), 1u) << "closing unlocks, after a success too";
    // The row count is tested first, so that row 0 is read only when there is one. Until the
    // fetched list arrives, the first row may be another guild's room.
    ui.WaitUntil(
        [&] {
            return ui.FindAll(IdleRow).size() > 0 &&
                   ui.Read(Format("{0}[0]/guildName", IdleRow)) == "Night <b>Owls</b>";
        },
        "the new room first");
    EXPECT_EQ(ui.Read(Format("{0}[0]/buttonText", IdleRow)), "Withdraw");
    // The row shows the power at the chosen share, the same 69,563 as in the dialog, not the full
    // 77,293.
    EXPECT_EQ(ui.Read(Format("{0}[0]/guildPower", IdleRow)), "69,563");

    ui.Tap(Format("{0}[0]/buttonAction", IdleRow));
    ui.WaitUntil([&] { return ui.Read(Format("{0}[0]/guildName", IdleRow)) != "Night <b>Owls</b>"; }, "withdrawn");
    // A room is withdrawn by its id. This one is 308, and the room registered next gets 309, which
    // the map request below must name.
    EXPECT_EQ(server.Received(Command::LmcDestroyRoom).back().getInt(0), 308);

    TapToOpen("GuildWarRoomUI/objRegister", "RegisterGuildWarUI");
    // The withdrawn room still counts towards the day, so the next registration is the second.
    EXPECT_EQ(ui.Read("RegisterGuildWarUI/dailyMatchCount"), "War 2 of the day");
    TapToLeave("RegisterGuildWarUI", "buttonRegister");
    EXPECT_EQ(server.Received(Command::LmcUnlockAction).size(), 2u);
    // Jade Tide takes it up within a minute; the war's new times bring the list again.
    ui.Wait(31);
    // The room leaves the idle rows and turns up among the playing ones with the founder's guild
    // still as host. The row count again guards the reading of row 0.
    ui.WaitUntil(
        [&] {
            return ui.FindAll(PlayingRow).size() > 0 &&
                   ui.Read(Format("{0}[0]/hostName", PlayingRow)) == "Night <b>Owls</b>";
        },
        "the accepted room");
    EXPECT_EQ(ui.Read(Format("{0}[0]/clientName", PlayingRow)), "Jade Tide");
    ui.Tap(Format("{0}[0]/buttonEnter", PlayingRow));
    WaitForState(GameState::GuildWar);
    EXPECT_EQ(server.Received(Command::LmcMap).back().getInt(1), 309);
    ui.WaitFor("GuildWarBattleUI/countdownPanel");
    Shot("accepted-war-counts-down");
    // At(0) is the moment the countdown runs to. Skipping the seconds left and one more carries
    // the clock just past it, so the panel has to go.
    ui.Skip(static_cast<double>(Client().BattleData().GuildWarTime().At(0) - Client().ServerNow()) + 1);
    ui.WaitUntilGone("GuildWarBattleUI/countdownPanel");
}

// The same dialog flow from the other side: the player's guild joins a room as client, and a
// second acceptance is then refused because the guild is already at war.
TEST_F(GuildWarRooms, AnOfficerAcceptsAnotherGuildsRoomAfterWeighingTheTwoPowers)
{
    EnterHomeAsFounder();
    OpenRooms();
    const std::string room = RowWhere(IdleRow, "guildName", "Red Kiln");
    TapToOpen(room + "/buttonAction", "AcceptGuildWarRequestUI");
    Shot("accept");
    EXPECT_EQ(ui.Read("AcceptGuildWarRequestUI/enemyGuildPower"), "430,000");
    // The enemy brings 430,000 against the player's guild at 77,293.
    EXPECT_EQ(ui.Read("AcceptGuildWarRequestUI/enemyStatus"), "Your guild is weaker");
    EXPECT_EQ(ui.Read("AcceptGuildWarRequestUI/dailyMatchCount"), "War 1 of the day");
    Dropdown(ui.Find("AcceptGuildWarRequestUI/powerMatch")).SetIndex(8);
    // Entry 8 is the last share, 60 per cent: 77,293 gives 46,375.8, again cut to the whole number
    // below.
    EXPECT_EQ(ui.Read("AcceptGuildWarRequestUI/guildPower"), "46,375") << "60 per cent";
    TapToLeave("AcceptGuildWarRequestUI", "buttonRegister");
    const MsgDecode accepted = server.Received(Command::LmcJoinRoom).back();
    EXPECT_EQ(accepted.getInt(0), 60);
    EXPECT_EQ(server.Received(Command::LmcUnlockAction).size(), 1u);
    ui.WaitUntil([&] { return HasRow(PlayingRow, "hostName", "Red Kiln"); }, "the room taken up");
    // Compared only after the wait, when the battle model has learnt its room. Field 1 of the
    // request must be the same id.
    EXPECT_EQ(accepted.getInt(1), Client().BattleData().LMC_RoomId());
    // The row is now looked up by client name, since Red Kiln stays the host of the room it
    // opened.
    const std::string taken = RowWhere(PlayingRow, "clientName", "Night <b>Owls</b>");
    EXPECT_TRUE(ui.Shows(taken + "/buttonEnter"));

    // A refused acceptance leaves the dialog open, and closing it still unlocks.
    const std::string other = RowWhere(IdleRow, "guildName", "Hollow Pine");
    TapToOpen(other + "/buttonAction", "AcceptGuildWarRequestUI");
    ui.Tap("AcceptGuildWarRequestUI/buttonRegister");
    ui.WaitFor("MessageUI");
    EXPECT_THAT(ui.Read("MessageUI/textMessage"), testing::StartsWith("Your guild is at war already."));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("AcceptGuildWarRequestUI"));
    TapToLeave("AcceptGuildWarRequestUI");
    // Two dialogs were opened and closed, one after a success and one after a refusal, and each
    // sent one unlock.
    EXPECT_EQ(server.Received(Command::LmcUnlockAction).size(), 2u);
}

// Checks that the title menu holds on to a member's id and not to a row, while pushes sort the
// list anew and remove members under the open menu.
TEST_F(GuildWarRooms, TitlesGoToTheMemberWhoseRowOpenedTheMenuWhateverThePushesDo)
{
    EnterHomeAsPresident();
    OpenRooms();
    TapToOpen("GuildWarRoomUI/objSetupTitle", "GuildWarAssignTitleUI");
    Shot("titles");
    const std::vector<std::string> names = ReadRows("GuildWarAssignTitleUI/GuildWarTitleRow", "memberName");
    ASSERT_GE(names.size(), 4u);
    // A row shows the name and, on a second line, the user id in brackets. The tests use the whole
    // text to find a member.
    EXPECT_EQ(names[0], Format("{0}\n({1})", RoleName, Client().IndexModel().UserId())) << "the president first";
    EXPECT_EQ(ui.Read("GuildWarAssignTitleUI/GuildWarTitleRow[0]/memberTitle"), "WARRIOR") << "title 8, none";

    // Brannoc's row opens the menu; a push then sorts the sixth member above him.
    const std::string bren = RowWhere("GuildWarAssignTitleUI/GuildWarTitleRow", "memberName", "Brannoc\n(903)");
    // The path found above names a place in the list, not a person. Once the push has sorted the
    // list, the same path reads someone else's name, and that is what the wait below looks for.
    ui.Tap(bren + "/buttonEdit");
    ui.WaitFor("GuildWarAssignTitleUI/objActions");
    Shot("titles-menu");
    // A power of 900,000 lifts the sixth member above Brannoc. Setting PushAt along with it has
    // the sandbox push the changed guild while the menu is open.
    Edit([](sandbox::Role& role) {
        role.Guild.Others[5].Power = 900'000;
        role.Guild.PushAt = role.SettledAt;
    });
    ui.WaitUntil([&] { return ui.Read(bren + "/memberName") != "Brannoc\n(903)"; }, "the list sorted again");
    ui.Tap("GuildWarAssignTitleUI/title3");
    // The request must name 903, whose button opened the menu, although another member now stands
    // in that row. Field 1 is the title's number.
    const MsgDecode given = server.Received(Command::LmcAssignTitle).back();
    EXPECT_EQ(given.getString(0), "903");
    EXPECT_EQ(given.getInt(1), 3);
    // Brannoc's row is looked up afresh at each poll, because his old path no longer leads to him
    // and the push with the title may move him again.
    ui.WaitUntil(
        [&] {
            return ui.Read(RowWhere("GuildWarAssignTitleUI/GuildWarTitleRow", "memberName", "Brannoc\n(903)") +
                           "/memberTitle") == "WAR COUNSELLOR";
        },
        "the title by push");
    EXPECT_EQ(PlayerSession::Current().Guild().GuildData->GetTileOfMember("903"), 3);

    // The menu closes when its member leaves.
    const std::string isra = RowWhere("GuildWarAssignTitleUI/GuildWarTitleRow", "memberName", "Tamsin\n(902)");
    ui.Tap(isra + "/buttonEdit");
    GuildWarAssignTitleUI& titles = ui.Find("GuildWarAssignTitleUI").Get<GuildWarAssignTitleUI>();
    // The menu's member is read from the screen object, since the visible rows do not tell whose
    // menu is open.
    EXPECT_EQ(titles.EditedMember(), "902");
    // Tamsin is removed on the server while her menu is open. The push has to clear the edited id
    // as well as her row, or a title could still be sent for a member who has left.
    Edit([](sandbox::Role& role) {
        std::erase_if(role.Guild.Others, [](const sandbox::GuildPerson& person) { return person.UserId == "902"; });
        role.Guild.PushAt = role.SettledAt;
    });
    ui.WaitUntil([&] { return titles.EditedMember().empty(); }, "the menu closed");
    EXPECT_FALSE(ui.Shows("GuildWarAssignTitleUI/objActions"));
    EXPECT_FALSE(HasRow("GuildWarAssignTitleUI/GuildWarTitleRow", "memberName", "Tamsin\n(902)"));

    TapToOpen("GuildWarAssignTitleUI/buttonHelp", "GuildWarTitleHelpUI");
    TapToLeave("GuildWarTitleHelpUI");
    // Opening the screen already sent this command, so only a count taken before closing can show
    // that closing sends one more.
    const size_t listens = server.Received(Command::ListenGuild).size();
    TapToLeave("GuildWarAssignTitleUI");
    ui.WaitUntil([&] { return server.Received(Command::ListenGuild).size() > listens; }, "the listening stopped");
    const MsgDecode stopped = server.Received(Command::ListenGuild).back();
    // The field is looked up by its key first, so that the false read below is a value that was
    // sent and not merely a field left out.
    EXPECT_TRUE(std::ranges::any_of(stopped.Fields(), [](const MsgEntry& field) { return field.Key == 1; }))
        << "the guild war's screen type";
    EXPECT_FALSE(stopped.getBoolean(1));
}

// The selection must follow the guild: a member who leaves drops out of the count, the power and
// the chosen ids, while the president stays through every filter used here.
TEST_F(GuildWarRooms, TheChooserCountsOnlyMembersWhoStayAndAPresidentTheGuildHolds)
{
    EnterHomeAsFounder();
    OpenRooms();
    TapToOpen(RowWhere(IdleRow, "guildName", "Red Kiln") + "/buttonAction", "AcceptGuildWarRequestUI");
    TapToOpen("AcceptGuildWarRequestUI/buttonMembers", "GuildWarMembersUI");
    ui.Tap("GuildWarMembersUI/buttonFilter");
    ui.Tap("GuildWarMembersUI/filterAll");
    // All four are selected before one leaves, so the member removed below is certain to be a
    // chosen one.
    EXPECT_EQ(ui.Read("GuildWarMembersUI/numberOfMembers"), "4/4");
    const GuildWarMembersUI& chooser = ui.Find("GuildWarMembersUI").Get<GuildWarMembersUI>();
    // Takes Ash, 930, out of the guild on the server and has the change pushed into the open
    // chooser.
    Edit([](sandbox::Role& role) {
        std::erase_if(role.Guild.Others, [](const sandbox::GuildPerson& person) { return person.UserId == "930"; });
        role.Guild.PushAt = role.SettledAt;
    });
    ui.WaitUntil([&] { return ui.FindAll("GuildWarMembersUI/GuildWarMemberRowUI").size() == 3; }, "a shorter table");
    // Both figures fall, the chosen and the members in all. A selection that kept the lost id
    // would read 4/3.
    EXPECT_EQ(ui.Read("GuildWarMembersUI/numberOfMembers"), "3/3");
    // 77,293 less 30,000 is 47,293.
    EXPECT_EQ(ui.Read("GuildWarMembersUI/power"), "47,293") << "Ash's 30,000 gone";
    EXPECT_FALSE(chooser.Selected().contains("930"));
    ui.Tap("GuildWarMembersUI/buttonFilter");
    ui.Tap("GuildWarMembersUI/filterEmpty");
    // Even the filter that empties the selection leaves one id in it, the player's own.
    EXPECT_THAT(chooser.Selected(), ElementsAre(Client().IndexModel().UserId())) << "the president alone";
}

// The editor works on its own copy of the force. The test leaves it three ways, by closing, by a
// refused confirmation and by an accepted one, and only the last may change the stored force.
TEST_F(GuildWarRooms, TheWarForceIsEditedOnACopyConfirmedAndClosedUnchanged)
{
    EnterHome();
    OpenRooms();
    // A reference to the live model, so each later reading shows the force as stored at that
    // moment.
    const BattleModel& battle = Client().BattleData();
    const int bases = battle.TroopSize();
    TapToOpen("GuildWarRoomUI/objSetupForces", "SetupGuildWarUI");
    Shot("force");
    EXPECT_EQ(ui.Read("SetupGuildWarUI/numHeroes"), Format("1/{0}", bases));

    // Closed unchanged: nothing sent, nothing stored.
    TapToOpen("SetupGuildWarUI/base1", "SetupFightingBaseUI");
    // The hero already on base 0 is handed over so that another one is picked for base 1.
    PickFreeHero(battle.GuildWarForce().GetTroop(0)->HeroId());
    TapToLeave("SetupFightingBaseUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("SetupGuildWarUI/numHeroes"), Format("2/{0}", bases));
    // A base that is missing and one whose hero is 0 both count as empty. Contains is asked first,
    // so that a troop is read only where there is one.
    EXPECT_EQ(battle.GuildWarForce().Contains(1) ? battle.GuildWarForce().GetTroop(1)->HeroId() : 0, 0)
        << "the stored force is not the edited one";
    TapToLeave("SetupGuildWarUI");
    EXPECT_TRUE(server.Received(Command::LmcSetupForce).empty());

    // A refused force stays in the editor and never reaches the stored one; the next try is taken.
    TapToOpen("GuildWarRoomUI/objSetupForces", "SetupGuildWarUI");
    // One base again, not two: the hero placed before the editor was closed went with the old
    // copy.
    EXPECT_EQ(ui.Read("SetupGuildWarUI/numHeroes"), Format("1/{0}", bases)) << "a fresh copy";
    TapToOpen("SetupGuildWarUI/base1", "SetupFightingBaseUI");
    PickFreeHero(battle.GuildWarForce().GetTroop(0)->HeroId());
    TapToLeave("SetupFightingBaseUI", "buttonConfirm");
    // Set just before the confirmation, so that it is this request that gets refused and none of
    // those made while picking the hero.
    server.RefuseNext(1, "Not now.");
    ui.Tap("SetupGuildWarUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("SetupGuildWarUI"));
    // The refused edit is still there, so the second confirmation below sends it without picking
    // again.
    EXPECT_EQ(ui.Read("SetupGuildWarUI/numHeroes"), Format("2/{0}", bases));
    EXPECT_FALSE(battle.GuildWarForce().Contains(1) && battle.GuildWarForce().GetTroop(1)->HeroId() > 0);
    TapToLeave("SetupGuildWarUI", "buttonConfirm");
    // The last request is the one that was accepted. Its field numbers are the bases: field 0 is
    // the troop that was there before, field 1 the new one.
    const MsgDecode sent = server.Received(Command::LmcSetupForce).back();
    // A base's record starts with its hero's id, which must be the one found in the stored force
    // at the end.
    const int heroId = sent.getArrayInt(1).at(0);
    EXPECT_GT(heroId, 0);
    EXPECT_EQ(sent.getArrayInt(0), (std::vector{1, 6, 2, 300, 0, 0, 0})) << "the force's own record";
    EXPECT_TRUE(sent.getArrayInt(2).empty()) << "a base the editor only offered, left empty, is not sent";
    EXPECT_EQ(battle.GuildWarForce().GetTroop(1)->HeroId(), heroId) << "the server's answer, by sync";
}

} // namespace
} // namespace velmor
