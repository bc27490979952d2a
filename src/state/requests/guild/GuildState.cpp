/*
 * Applies successful guild replies to the held model, creating it on first use.
 */
#include "state/requests/guild/GuildState.h"

#include "state/models/guild/GuildModel.h"
#include "state/requests/guild/GuildResponses.h"

namespace velmor {

void GuildState::SyncGuildData(const FetchMyGuildResponse& response)
{
    if (!response.Success())
        return;
    if (!GuildData)
        GuildData = MakeRef<GuildModel>();
    GuildData->Sync(response.GuildData);
}

void GuildState::ReceiveNewGuild(const CreateGuildResponse& response)
{
    if (!response.Success())
        return;
    GuildList.reset();
    // Dropped so that SyncGuildData builds a new model instead of updating the old guild's.
    GuildData = nullptr;
    SyncGuildData(response);
}

} // namespace velmor
