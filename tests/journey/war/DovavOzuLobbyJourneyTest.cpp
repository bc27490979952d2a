/*
 * Plays through the lobby of the DovavOzu war against the sandbox server, checking both what the
 * screens show and which commands the server receives. A player goes from the lobby through the
 * message about his force to the match picker, registers, and then enters the war by the same
 * lobby button. That button's caption and state follow the player's match: none, one still ahead,
 * or one running. Pushed match lists redraw the lobby and the picker while they are open, so the
 * tests wait for the pushed content before they read a screen. One fixture starts without a match,
 * while the plain one keeps the room that the sandbox gives a new role.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "features/war/lobby/DovavOzuWarUI.h"
#include "journey/war/WarRoomsJourney.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/war/TDCMatchesData.h"
#include "state/models/war/TDCModel.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/text/Palette.h"

namespace velmor {
namespace {

constexpr const char* Row = "DovavOzuWarUI/DovavOzuTimeRow";

/// A player who has not registered for any of the day's matches.
class DovavOzuLobby : public WarRoomsJourney {
protected:
    // The edit is set up before a test body calls EnterHome, so the role exists without a match
    // from its first sync. RoomId 0 stands for no registration.
    DovavOzuLobby()
    {
        server.EditNewRoles([](sandbox::Role& role) { role.Wars.Edit().DovavOzu.RoomId = 0; });
    }

    /// The row of the match that so many have joined.
    std::string RowOf(int members) { return RowWhere(Row, "numMembers", ToString(members)); }

    Color ColorOf(const std::string& row) { return Label(ui.Find(row + "/numMembers")).GetColor(); }
    /// The label's colour is kept in eight bits a channel.
    static bool Near(Color shown, NamedColor wanted)
    {
        // The wanted colour goes through the same legibility step as the label's, since the raw
        // palette value could differ from what is shown.
        const Color expected = RichText::Legible(wanted);
        // One step of an eight-bit channel is 1/255, so 1.5 steps let a rounding of one step pass
        // and fail a difference of two.
        constexpr float Step = 1.5f / 255;
        return std::abs(shown.r - expected.r) < Step && std::abs(shown.g - expected.g) < Step &&
               std::abs(shown.b - expected.b) < Step;
    }

    /// A troop on base 0 of the DovavOzu force, the others empty.
    void PlaceOneTroop()
    {
        // One filled base is enough to pass the "no troops yet" message and get the one that still
        // lets the player register.
        Edit([](sandbox::Role& role) { role.WarRooms.DovavOzuForce[0] = role.Defence.at(0); });
    }

    /// The picker's entry of the match that so many have joined.
    void ChooseMatch(int members)
    {
        // The search starts at 1 because match 0 is the dummy, which the picker leaves out.
        // Entries are therefore one lower than matches: matches[3] is entry 2.
        const auto& matches = PlayerSession::Current().Wars().TDCMatchInfo->Matches();
        for (size_t match = 1; match < matches.size(); ++match)
            if (matches[match].JoinedMembers == members)
                return Dropdown(ui.Find("TDCRegisterRoomUI/filterRoom")).SetIndex(static_cast<int>(match) - 1);
        // Throwing stops the test here; otherwise the picker would keep its old choice and the
        // test would go on with the wrong match.
        throw std::logic_error("no such match");
    }
};

// One registration from start to end: the force's two messages, a full match refused by the
// client, an open one taken, and the war entered through the button that registered.
TEST_F(DovavOzuLobby, ListsAllButTheFirstMatchRefusesAFullOneRegistersAndEntersTheRunningOne)
{
    EnterHome();
    OpenLobby();
    Shot("lobby");
    EXPECT_FALSE(server.Received(Command::TdcMatches).empty());
    const auto& matches = PlayerSession::Current().Wars().TDCMatchInfo->Matches();
    ASSERT_EQ(matches.size(), 5u);
    EXPECT_EQ(matches[0].MatchId, 0) << "the dummy starts first";
    EXPECT_EQ(ui.FindAll(Row).size(), 4u) << "the first match is never shown";
    // A match holds 120, so the row with 120 members has the full colour and the one with 64 the
    // open one.
    EXPECT_TRUE(Near(ColorOf(RowOf(120)), TextColor::MatchFull));
    EXPECT_TRUE(Near(ColorOf(RowOf(64)), TextColor::MatchOpen));
    EXPECT_EQ(ui.Read("DovavOzuWarUI/actionName"), "Frontier War");
    EXPECT_TRUE(Button(ui.Find("DovavOzuWarUI/btnRegister")).IsInteractable());
    EXPECT_TRUE(ui.Shows("DovavOzuWarUI/objNotifyForces"));

    // No troop at all: only the force is offered.
    TapToOpen("DovavOzuWarUI/btnRegister", "MessageActionUI");
    EXPECT_EQ(ui.Read("MessageActionUI/textMessage"),
              "Your war force has no troops yet. Set it up before you register for a match.");
    TapToLeave("MessageActionUI", "btnCancel");

    // Some bases empty: register anyway.
    PlaceOneTroop();
    TapToOpen("DovavOzuWarUI/btnRegister", "MessageActionUI");
    Shot("lobby-incomplete-force");
    TapToOpen("MessageActionUI/firstAction", "TDCRegisterRoomUI");
    Shot("picker");
    ChooseMatch(120);
    EXPECT_EQ(ui.Read("TDCRegisterRoomUI/joinedMembers"), "120/120");
    const Node picker = ui.Find("TDCRegisterRoomUI/filterRoom");
    const auto entryColors = picker.Property<std::vector<std::string>>("optionColors");
    const size_t full = static_cast<size_t>(Dropdown(picker).Index());
    // Guards the indexing below. The full entry is then compared with entry 0, or with entry 1
    // when it is itself entry 0.
    ASSERT_LT(full, entryColors.size());
    EXPECT_NE(entryColors[full], entryColors[full == 0 ? 1 : 0]) << "a full match's entry is red";
    TapToOpen("TDCRegisterRoomUI/buttonRegister", "MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "This match is full. Please choose another.");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(server.Received(Command::TdcRegister).empty()) << "a full match is refused before sending";

    // This match has 37 members before the player joins and 38 after. Four rows were there all
    // along, so it is the text "38" that shows the new list has arrived.
    ChooseMatch(37);
    TapToLeave("TDCRegisterRoomUI", "buttonRegister");
    const int matchId = server.Received(Command::TdcRegister).back().getInt(0);
    EXPECT_EQ(matchId, 3) << "by its id, not its place";
    EXPECT_EQ(Client().BattleData().TDCData().RoomId(), matchId);
    ui.WaitUntil([&] { return ui.FindAll(Row).size() == 4 && ui.ShowsText("38"); }, "the matches pushed");
    EXPECT_TRUE(Near(ColorOf(RowOf(38)), TextColor::MatchOwn)) << "the player's own";
    EXPECT_EQ(ui.Read("DovavOzuWarUI/actionName"), "Enter the War");
    ui.Tap("DovavOzuWarUI/btnRegister");
    WaitForState(GameState::DovavOzuWar);
    // Field 1 of the map request names the room, which must be the match just registered for.
    EXPECT_EQ(server.Received(Command::TdcMap).back().getInt(1), matchId);
}

// Follows the button through a match that has yet to start, then through a list from which the
// player's match is gone.
TEST_F(DovavOzuLobby, AMatchAheadWaitsOpensAtItsStartAndAListWithoutItFreesTheButton)
{
    EnterHome();
    PlaceOneTroop();
    // The start is taken from the server's clock, 20 seconds ahead, before the lobby fetches the
    // list. Matches[1] has to be the match with 64 members that is chosen below.
    Edit([start = Client().ServerNow() + 20](sandbox::Role& role) { role.WarRooms.Matches[1].StartAt = start; });
    OpenLobby();
    TapToOpen("DovavOzuWarUI/btnRegister", "MessageActionUI");
    TapToOpen("MessageActionUI/firstAction", "TDCRegisterRoomUI");
    ChooseMatch(64);
    TapToLeave("TDCRegisterRoomUI", "buttonRegister");
    DovavOzuWarUI& lobby = ui.Find("DovavOzuWarUI").Get<DovavOzuWarUI>();
    ui.WaitUntil([&] { return ui.Read("DovavOzuWarUI/actionName") == "Waiting for the start"; }, "the wait");
    EXPECT_FALSE(Button(ui.Find("DovavOzuWarUI/btnRegister")).IsInteractable());
    // NeedUpdate holds only while there is a start to watch for: true during the wait, false once
    // the match runs or is gone.
    EXPECT_TRUE(lobby.NeedUpdate());
    // The start was 20 seconds ahead when it was set, so 21 more seconds are sure to pass it,
    // whatever time the dialogs took.
    ui.Wait(21);
    EXPECT_EQ(ui.Read("DovavOzuWarUI/actionName"), "Enter the War") << "within a second of the start";
    EXPECT_FALSE(lobby.NeedUpdate());

    // A list without the player's match: nothing to watch, and the button free again.
    Edit([](sandbox::Role& role) { role.Wars.Edit().DovavOzu.RoomId = 0; });
    // The first array holds the members joined, with the dummy's count in front, so three entries
    // make two rows. The role's RoomId is cleared before the push, so that server and list agree.
    server.Push(Command::TdcMatches, FBEncode().addArrayInt(0, {0, 5, 6}).addArrayLong(1, {1, 2, 3}));
    ui.WaitUntil([&] { return ui.FindAll(Row).size() == 2; }, "the shorter list");
    // With no joined match the index is -1, and the steps that follow run the lobby on in that
    // state.
    EXPECT_EQ(lobby.JoinedRoomIdx(), -1);
    EXPECT_FALSE(lobby.NeedUpdate());
    EXPECT_TRUE(Button(ui.Find("DovavOzuWarUI/btnRegister")).IsInteractable());
    ui.Step(3);
}

// The picker stays open while the list shrinks under it, first to one real match and then to the
// dummy alone.
TEST_F(DovavOzuLobby, ThePickerFollowsAListThatShrinksAndSendsNothingWithoutMatches)
{
    EnterHome();
    PlaceOneTroop();
    OpenLobby();
    TapToOpen("DovavOzuWarUI/btnRegister", "MessageActionUI");
    TapToOpen("MessageActionUI/firstAction", "TDCRegisterRoomUI");
    // Beside the dummy only the match with 119 members is left, so the picker has to move to it
    // whatever was selected before.
    server.Push(Command::TdcMatches, FBEncode().addArrayInt(0, {0, 119}).addArrayLong(1, {1, 2}));
    ui.WaitUntil([&] { return ui.Read("TDCRegisterRoomUI/joinedMembers") == "119/120"; }, "the one match left");
    server.Push(Command::TdcMatches, FBEncode().addArrayInt(0, {0}).addArrayLong(1, {1}));
    ui.WaitUntil([&] { return ui.Read("TDCRegisterRoomUI/joinedMembers").empty(); }, "no match left");
    // With the dummy alone there is nothing to register for, so the button takes no tap and no
    // request goes out.
    EXPECT_FALSE(ui.Takes("TDCRegisterRoomUI/buttonRegister"));
    EXPECT_TRUE(server.Received(Command::TdcRegister).empty());
}

using RegisteredLobby = WarRoomsJourney;

// This fixture does not clear RoomId, so the lobby offers entry at once, without the picker.
TEST_F(RegisteredLobby, ARegisteredPlayerEntersHisRunningMatchFromTheLobby)
{
    EnterHome();
    OpenLobby();
    const int mine = Client().BattleData().TDCData().RoomId();
    EXPECT_EQ(ui.Read("DovavOzuWarUI/actionName"), "Enter the War");
    ui.Tap("DovavOzuWarUI/btnRegister");
    WaitForState(GameState::DovavOzuWar);
    EXPECT_EQ(server.Received(Command::TdcMap).back().getInt(1), mine);
    EXPECT_EQ(server.Received(Command::TdcMap).back().getInt(0), 0) << "a fresh map";
}

// The editor is opened twice: closing it sends nothing, while confirming sends the force and
// stores it.
TEST_F(DovavOzuLobby, TheWarForceIsEditedConfirmedAndClosedUnchanged)
{
    EnterHome();
    OpenLobby();
    TapToOpen("DovavOzuWarUI/buttonForces", "SetupGuildWarUI");
    EXPECT_EQ(ui.Read("SetupGuildWarUI/numHeroes"), Format("0/{0}", Client().BattleData().TroopSize()));
    TapToLeave("SetupGuildWarUI");
    EXPECT_TRUE(server.Received(Command::TdcSetupForce).empty());

    TapToOpen("DovavOzuWarUI/buttonForces", "SetupGuildWarUI");
    TapToOpen("SetupGuildWarUI/base0", "SetupFightingBaseUI");
    PickFreeHero();
    TapToLeave("SetupFightingBaseUI", "buttonConfirm");
    TapToLeave("SetupGuildWarUI", "buttonConfirm");
    const MsgDecode sent = server.Received(Command::TdcSetupForce).back();
    // Field 0 is the record of base 0, with the hero's id first. The stored force must then hold
    // that same hero.
    const int heroId = sent.getArrayInt(0).at(0);
    EXPECT_GT(heroId, 0);
    EXPECT_EQ(Client().BattleData().TDCData().WarForce().GetTroop(0)->HeroId(), heroId);
}

} // namespace
} // namespace velmor
