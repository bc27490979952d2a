#pragma once

#include "base/Ref.h"
#include "features/war/rooms/GuildWarPledgeDialog.h"

namespace velmor {

class GuildWarRoomModel;

/// Accepts another guild's room: its host and start, the share of power, and how the two powers compare.
class AcceptGuildWarRequestUI final : public GuildWarPledgeDialog {
public:
    /// `onRegister` gets the share; the room list sends it.
    void Show(Ref<GuildWarRoomModel> warRoom, Callback<int> onRegister);
    void Register() { onRegister(Power()); }

private:
    void RefreshPowerStatus() override;

    Image enemyGuildIcon{this, "enemyGuildIcon.picture"};
    Label enemyGuildName{this, "enemyGuildName"};
    Label enemyGuildPower{this, "enemyGuildPower"};
    Label hourMatch{this, "hourMatch"};
    Label minMatch{this, "minMatch"};
    Label enemyStatus{this, "enemyStatus"};
    Button buttonRegister{this, "buttonRegister", &AcceptGuildWarRequestUI::Register};

    Ref<GuildWarRoomModel> roomData;
    Callback<int> onRegister;
};

} // namespace velmor
