#pragma once

#include "engine/Widgets.h"

namespace velmor {

class GuildWarRoomModel;

/// A room that waits for a guild to accept it: the host, its power and start, and the officer's action.
class GuildWarRoomIdleCell final : public Controller {
public:
    /// `permission`: the player is an officer of a guild.
    void Show(int index, const GuildWarRoomModel& room, bool permission);

    int Index = 0;
    Button ButtonAction{this, "buttonAction"};

private:
    Image guildIcon{this, "guildIcon.picture"};
    Label guildName{this, "guildName"};
    Label guildPower{this, "guildPower"};
    Label guildTimer{this, "guildTimer"};
    Label buttonText{this, "buttonText"};
};

/// A room that both guilds are in: the two of them, its watchers and start, and the way into its map.
class GuildWarRoomPlayingCell final : public Controller {
public:
    void Show(int index, const GuildWarRoomModel& room);

    int Index = 0;
    Button ButtonEnter{this, "buttonEnter"};
    Button ButtonView{this, "buttonView"};

private:
    Label numOfViewers{this, "numOfViewers"};
    Label hostName{this, "hostName"};
    Image hostIcon{this, "hostIcon.picture"};
    Label clientName{this, "clientName"};
    Image clientIcon{this, "clientIcon.picture"};
    Label matchTimer{this, "matchTimer"};
    Image matchStatus{this, "matchStatus"};
};

} // namespace velmor
