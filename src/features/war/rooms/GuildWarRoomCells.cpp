/*
 * Fills the two kinds of cell in the guild-war room list, one for a room still waiting for an
 * opponent and one for a room with both guilds. Each Show copies the room's values into the
 * widgets and decides which buttons the player can use. Neither attaches a click handler; the room
 * list does that after calling Show.
 */
#include "features/war/rooms/GuildWarRoomCells.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/text/TextData.h"
#include "features/war/rooms/WarRoomText.h"
#include "state/models/ClientModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/war/GuildWarRoomModel.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

/// The viewers that a room admits.
constexpr int MaxViewers = 30;

// The values go to GetMatchStatusSprite as plain numbers, so they have to keep matching the
// numbering it expects.
enum MatchStatus { Started = 0, NotStarted = 1 };

} // namespace

VELMOR_CONTROLLER(GuildWarRoomIdleCell);
VELMOR_CONTROLLER(GuildWarRoomPlayingCell);

void GuildWarRoomIdleCell::Show(int index, const GuildWarRoomModel& room, bool permission)
{
    Index = index;
    guildIcon.SetSprite(VelmorAssets::GetGuildIcon(room.HostIcon()));
    guildName.SetText(UIHelper::FixStringName(room.HostName()));
    guildPower.SetText(UIHelper::GuildFigure(room.HostPower()));
    guildTimer.SetText(UIHelper::WarClock(room.StartAt()));
    // The host's own guild reads the withdraw text and another guild the accept text; ActionRoom
    // makes the same comparison when the button is tapped.
    const bool host = GameFlow::Instance().Client().CommunicationData().GuildId() == room.HostId();
    buttonText.SetText(TextData::getClientText(host ? Text::GuildWarWithdrawRoom : Text::GuildWarAcceptRoom));
    ButtonAction.SetInteractable(permission);
}

void GuildWarRoomPlayingCell::Show(int index, const GuildWarRoomModel& room)
{
    Index = index;
    const ClientModel& client = GameFlow::Instance().Client();
    // Only the number of viewers is coloured, as in 12/30 with the 12 in the gain colour.
    numOfViewers.SetText(
        Format("{0}/{1}", UIHelper::Colored(ToString(room.NumberOfViewers()), TextColor::Gain), MaxViewers));
    hostName.SetText(UIHelper::FixStringName(room.HostName()));
    hostIcon.SetSprite(VelmorAssets::GetGuildIcon(room.HostIcon()));
    clientName.SetText(UIHelper::FixStringName(room.ClientName()));
    clientIcon.SetSprite(VelmorAssets::GetGuildIcon(room.ClientIcon()));
    matchTimer.SetText(UIHelper::WarClock(room.StartAt()));
    // The start second itself already counts as started, since only a server time below StartAt
    // gives NotStarted.
    matchStatus.SetSprite(
        VelmorAssets::GetMatchStatusSprite(client.ServerNow() < room.StartAt() ? NotStarted : Started));
    const bool ours = room.HasGuild(client.CommunicationData().GuildId());
    // Exactly one of the two buttons is active: enter for a member of either guild, view for
    // anyone else.
    ButtonEnter.SetActive(ours);
    ButtonView.SetActive(!ours);
}

} // namespace velmor
