#pragma once

#include "framework/sync/SyncModel.h"

namespace velmor {

/// A guild's challenge to a war. The host opened the room and the client accepted it.
class GuildWarRoomModel : public SyncModel {
public:
    GuildWarRoomModel();

    Field<int> Id{this, 0};
    Field<int64_t> StartAt{this, 2};
    Field<int> NumberOfViewers{this, 3};
    Field<int> HostId{this, 4};
    Field<int> HostIcon{this, 5};
    Field<std::string> HostName{this, 6};
    Field<int> HostPower{this, 7};
    Field<int> ClientId{this, 9};
    Field<int> ClientIcon{this, 10};
    Field<std::string> ClientName{this, 11};

    bool IsOpen() const { return ClientId() == 0; }
    bool HasGuild(int guildId) const { return guildId > 0 && (guildId == HostId() || guildId == ClientId()); }
};

} // namespace velmor
