#pragma once

#include "base/Ref.h"

#include <optional>
#include <vector>

namespace velmor {

class GuildModel;
struct CreateGuildResponse;
struct FetchMyGuildResponse;

/// What the client holds about guilds. It comes in replies and pushes, not as sync data.
class GuildState {
public:
    void SyncGuildData(const FetchMyGuildResponse& response);
    void ReceiveNewGuild(const CreateGuildResponse& response);

    /// The player's own guild; null without one, and until it is fetched.
    Ref<GuildModel> GuildData;
    /// The first page of the guild list, kept by the screens for a player without a guild.
    std::optional<std::vector<Ref<GuildModel>>> GuildList;
    int NumberOfGuilds = 0;
};

} // namespace velmor
