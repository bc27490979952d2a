/*
 * Fills the dialog with the host guild's room and leaves the player's own half to
 * GuildWarPledgeDialog. The base calls RefreshPowerStatus whenever the shared power has to be
 * shown anew, and the override adds the verdict on the two powers.
 */
#include "features/war/rooms/AcceptGuildWarRequestUI.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "data/text/TextData.h"
#include "state/models/war/GuildWarRoomModel.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

/// How far the two powers may lie apart and still be an even match.
constexpr float WeakerBelow = 0.85f;
constexpr float StrongerAbove = 1.15f;

} // namespace

VELMOR_CONTROLLER(AcceptGuildWarRequestUI);

void AcceptGuildWarRequestUI::Show(Ref<GuildWarRoomModel> warRoom, Callback<int> registered)
{
    onRegister = std::move(registered);
    roomData = std::move(warRoom);
    enemyGuildIcon.SetSprite(VelmorAssets::GetGuildIcon(roomData->HostIcon()));
    enemyGuildName.SetText(UIHelper::FixStringName(roomData->HostName()));
    enemyGuildPower.SetText(UIHelper::GuildFigure(roomData->HostPower()));
    const DateTime start = UIHelper::LocalTime(roomData->StartAt());
    hourMatch.SetText(ToString(start.Hour));
    minMatch.SetText(ToString(start.Minute));
    // Comes after roomData is set: it ends in RefreshPowerStatus, which reads the host's power
    // from there.
    ShowOwnGuild();
}

void AcceptGuildWarRequestUI::RefreshPowerStatus()
{
    GuildWarPledgeDialog::RefreshPowerStatus();
    if (!roomData)
        return;
    const std::int64_t mine = SharedPower();
    const float host = static_cast<float>(roomData->HostPower());
    // For a host power of 1000 the even range runs from about 850 to 1150. Both bounds count as
    // even, since only a power below the low or above the high one changes the verdict.
    const std::int64_t low = ToLong(host * WeakerBelow), high = ToLong(host * StrongerAbove);
    const Text verdict = mine < low ? Text::GuildWarWeaker : mine > high ? Text::GuildWarStronger : Text::GuildWarEven;
    enemyStatus.SetText(TextData::getClientText(verdict));
}

} // namespace velmor
