/*
 * Times the first drawing of nine war screens, each from the tap that opens it. The At functions
 * are walks from home that build on one another: the hub leads to the rooms or the lobby, and the
 * rooms to the registration or the titles. Each row of the table joins a walk, which is not timed,
 * to the one tap that is.
 */
#include "AtHome.h"
#include "app/states/GameStates.h"
#include "state/models/guild/GuildModel.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace velmor {
namespace {

/// The sandbox guild's president, at the wars' hub, with a DovavOzu force of one troop and no match.
void AtHub(AtHome& home)
{
    // The role must have at least one other guild member and a first defence entry, as both are
    // read here without a check for their absence.
    home.Edit([](sandbox::Role& role) {
        role.Guild.Func = GuildModel::FuncPresident;
        role.Guild.Others.front().Func = GuildModel::FuncVicePresident;
        role.Guild.PushAt = role.SettledAt;
        role.WarRooms.DovavOzuForce[0] = role.Defence.at(0);
        // Not yet registered, so that the lobby leads to the picker.
        role.Wars.Edit().DovavOzu.RoomId = 0;
    });
    home.ui.Wait(1);
    home.ui.Tap("HomeMenu/buttonActivity");
    home.WaitForState(GameState::Activity);
    home.ui.WaitFor("ActivityUI");
    home.ui.Wait(1);
}

void AtRooms(AtHome& home)
{
    // The walk goes through the hub itself, so it has to start at home; calling it after AtHub
    // would look for the home's menu on the wrong screen.
    AtHub(home);
    // The guild war's card is the last; the hub opens on the DovavOzu war's.
    for (int card = 0; card < 2; ++card) {
        home.ui.Tap("ActivityUI/buttonNext");
        // The pause follows the second tap too, so that the card has had time to turn before its
        // own button is tapped.
        home.ui.Wait(1.6);
    }
    home.ui.Tap("ActivityUI/buttonGuildWar");
    home.ui.WaitFor("GuildWarRoomUI/GuildWarRoomIdleCell");
    home.ui.Wait(1);
}

void AtRegister(AtHome& home)
{
    AtRooms(home);
    home.ui.Tap("GuildWarRoomUI/objRegister");
    home.ui.WaitFor("RegisterGuildWarUI/buttonMembers");
    home.ui.Wait(1);
}

void AtTitles(AtHome& home)
{
    AtRooms(home);
    home.ui.Tap("GuildWarRoomUI/objSetupTitle");
    home.ui.WaitFor("GuildWarAssignTitleUI/GuildWarTitleRow");
    home.ui.Wait(1);
}

// Stops at the pop-up with its first action untapped, because that tap is the one timed for
// TDCRegisterRoomUI. It relies on the room id that AtHub sets to 0.
void AtLobby(AtHome& home)
{
    AtHub(home);
    home.ui.Tap("ActivityUI/buttonDovavOzuWar");
    home.ui.WaitFor("DovavOzuWarUI/DovavOzuTimeRow");
    home.ui.Wait(1);
    home.ui.Tap("DovavOzuWarUI/btnRegister");
    home.ui.WaitFor("MessageActionUI/firstAction");
    home.ui.Wait(1);
}

// Prepare must end with Control on the screen and Shown not yet there: the clock runs from the tap
// on the one to the drawing of the other.
struct WarRoomOpening {
    const char* Name;
    std::function<void(AtHome&)> Prepare;
    const char* Control;
    const char* Shown;
};

const WarRoomOpening Openings[] = {
    {"GuildWarRoomUI",
     [](AtHome& home) {
         // The same way as AtRooms, but stopping before the last tap, which is what this row
         // measures.
         AtHub(home);
         for (int card = 0; card < 2; ++card) {
             home.ui.Tap("ActivityUI/buttonNext");
             home.ui.Wait(1.6);
         }
     },
     "ActivityUI/buttonGuildWar", "GuildWarRoomUI/GuildWarRoomIdleCell"},
    {"RegisterGuildWarUI", AtRooms, "GuildWarRoomUI/objRegister", "RegisterGuildWarUI/buttonMembers"},
    {"GuildWarMembersUI", AtRegister, "RegisterGuildWarUI/buttonMembers", "GuildWarMembersUI/GuildWarMemberRowUI"},
    {"AcceptGuildWarRequestUI", AtRooms, "GuildWarRoomUI/GuildWarRoomIdleCell[0]/buttonAction",
     "AcceptGuildWarRequestUI/enemyStatus"},
    {"GuildWarAssignTitleUI", AtRooms, "GuildWarRoomUI/objSetupTitle", "GuildWarAssignTitleUI/GuildWarTitleRow"},
    {"GuildWarTitleHelpUI", AtTitles, "GuildWarAssignTitleUI/buttonHelp", "GuildWarTitleHelpUI"},
    {"SetupGuildWarUI", AtRooms, "GuildWarRoomUI/objSetupForces", "SetupGuildWarUI/base0"},
    {"DovavOzuWarUI", AtHub, "ActivityUI/buttonDovavOzuWar", "DovavOzuWarUI/DovavOzuTimeRow"},
    {"TDCRegisterRoomUI", AtLobby, "MessageActionUI/firstAction", "TDCRegisterRoomUI/filterRoom"},
};

// From the tap to the first drawing, with the request that fetches what it shows, in a new game. Target: 33 ms,
// two frames.
void FirstOpeningOfWarRoomScreen(benchmark::State& state, int opening)
{
    // A new home for each run, so no screen has been opened by an earlier row; only what Prepare
    // passes through has been.
    AtHome home;
    const WarRoomOpening& open = Openings[opening];
    open.Prepare(home);
    for (auto _ : state)
        Report(state, home.TimeToShow(open.Control, open.Shown));
}

// Runs while the program's statics are initialised, before main. Openings is defined above it in
// the same source and is therefore ready. The lambda copies the index, since the loop variable is
// gone when the benchmark runs.
const bool registered = [] {
    for (int opening = 0; opening < static_cast<int>(std::size(Openings)); ++opening)
        RegisterFirstOpening(Openings[opening].Name,
                             [opening](benchmark::State& state) { FirstOpeningOfWarRoomScreen(state, opening); });
    return true;
}();

} // namespace
} // namespace velmor
