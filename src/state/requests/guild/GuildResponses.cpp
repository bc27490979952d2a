/*
 * Decodes guild replies by slot number, so the numbers here must match the message layout.
 */
#include "state/requests/guild/GuildResponses.h"

#include "state/models/guild/GuildModel.h"
#include "state/requests/ReadRecord.h"

namespace velmor {

void FetchListGuildResponse::DecodeFields(const MsgDecode& de)
{
    ListGuild = ReadRecords<GuildModel>(de, 0);
    BoardSize = de.getInt(1);
}

void FetchMyGuildResponse::DecodeFields(const MsgDecode& de)
{
    // Borrowed from the message, not copied.
    GuildData = de.getBinary(0);
}

} // namespace velmor
