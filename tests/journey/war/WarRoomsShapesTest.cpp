/*
 * Walks a guild's president through the guild war room, its dialogs and the DovavOzu lobby on each
 * display, checking the layout and taking a picture at each stop. It is one long path, so each
 * step starts from the screen the one before it left open. Two edits of the sandbox role on the
 * way prepare the lobby for its last pictures.
 */
#include "base/Format.h"
#include "journey/war/WarRoomsJourney.h"
#include "support/ui/Displays.h"

namespace velmor {
namespace {

/// The rooms, their dialogs, the lobby and the war force, in both languages and on each shape, tidy and pictured.
class WarRoomsShapes : public WarRoomsJourney, public testing::WithParamInterface<Display> {
protected:
    void Shoot(std::string_view screen)
    {
        ui.ExpectTidy(screen);
        ui.ShotWhenStill(Format("war/shapes/{0}-{1}", screen, GetParam().Name));
    }
};

TEST_P(WarRoomsShapes, EveryScreenFitsItsShape)
{
    ShowOn(GetParam());
    EnterHomeAsFounder();
    OpenRooms();
    Shoot("rooms");
    TapToOpen("GuildWarRoomUI/objRegister", "RegisterGuildWarUI");
    Shoot("register");
    TapToOpen("RegisterGuildWarUI/buttonMembers", "GuildWarMembersUI");
    ui.Tap("GuildWarMembersUI/buttonFilter");
    Shoot("members-filters");
    ui.Tap("GuildWarMembersUI/filterAll");
    Shoot("members");
    TapToLeave("GuildWarMembersUI");
    // Leaving the members dialog brings up a message, which has to be confirmed before the
    // register dialog beneath can be left.
    TapToLeave("MessageUI", "buttonConfirm");
    TapToLeave("RegisterGuildWarUI");
    // The row is found by its guild's name, so the order of the cells does not matter; RowWhere
    // throws when no cell reads so.
    TapToOpen(RowWhere("GuildWarRoomUI/GuildWarRoomIdleCell", "guildName", "Red Kiln") + "/buttonAction",
              "AcceptGuildWarRequestUI");
    Shoot("accept");
    TapToLeave("AcceptGuildWarRequestUI");
    TapToOpen("GuildWarRoomUI/objSetupTitle", "GuildWarAssignTitleUI");
    ui.Tap("GuildWarAssignTitleUI/GuildWarTitleRow[1]/buttonEdit");
    Shoot("titles");
    ui.Tap("GuildWarAssignTitleUI/buttonHideActions");
    TapToOpen("GuildWarAssignTitleUI/buttonHelp", "GuildWarTitleHelpUI");
    Shoot("titles-help");
    TapToLeave("GuildWarTitleHelpUI");
    TapToLeave("GuildWarAssignTitleUI");
    TapToOpen("GuildWarRoomUI/objSetupForces", "SetupGuildWarUI");
    Shoot("force");
    TapToLeave("SetupGuildWarUI");
    TapToLeave("GuildWarRoomUI");

    Edit([](sandbox::Role& role) { role.Wars.Edit().DovavOzu.RoomId = 0; });
    TapToOpen("ActivityUI/buttonDovavOzuWar", "DovavOzuWarUI");
    Shoot("lobby");
    // Only the first slot of the force is filled, so registering asks first, and the message's
    // first action leads on to the picker.
    Edit([](sandbox::Role& role) { role.WarRooms.DovavOzuForce[0] = role.Defence.at(0); });
    TapToOpen("DovavOzuWarUI/btnRegister", "MessageActionUI");
    Shoot("lobby-incomplete-force");
    TapToOpen("MessageActionUI/firstAction", "TDCRegisterRoomUI");
    Shoot("picker");
}

INSTANTIATE_TEST_SUITE_P(Displays, WarRoomsShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
