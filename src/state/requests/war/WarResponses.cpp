/*
 * Fills each war reply from its decoded message by fixed slot number, so the slots and types read
 * here must agree with what the server writes.
 */
#include "state/requests/war/WarResponses.h"

#include "state/models/guild/GuildMember.h"
#include "state/models/rewards/GiftPack.h"
#include "state/models/war/GuildWarMapTileModel.h"
#include "state/models/war/GuildWarRoomModel.h"
#include "state/requests/ReadRecord.h"

#include <algorithm>

namespace velmor {

void FetchListRoomResponse::DecodeFields(const MsgDecode& de)
{
    ListRoom = ReadRecords<GuildWarRoomModel>(de, 0);
    BoardSize = de.getInt(1);
}

void TDCFetchResponse::DecodeFields(const MsgDecode& de)
{
    Members = de.getArrayInt(0);
    StartAt = de.getArrayLong(1);
}

void GetMapResponse::DecodeFields(const MsgDecode& de)
{
    Data = de.getBinary(0);
    ProfitA = de.getInt(1);
    ProfitB = de.getInt(2);
}

void GetTileResponse::DecodeFields(const MsgDecode& de)
{
    Tile = ReadRecord<GuildWarMapTileModel>(de, 0);
}

void LmcPullTopResponse::DecodeFields(const MsgDecode& de)
{
    TopData = ReadRecords<GuildMember>(de, 0);
    // Greater puts the highest points first, and the stable sort keeps members with equal points
    // in the order sent: points 5, 9, 5 become 9, then the first 5, then the second.
    std::ranges::stable_sort(TopData, std::greater(), [](const Ref<GuildMember>& entry) { return entry->Points(); });
    Version = de.getInt(1);
}

void LmcEventNotifyResponse::DecodeFields(const MsgDecode& de)
{
    Msg = de.getString(0);
}

void LmcFinishedResponse::DecodeFields(const MsgDecode& de)
{
    IsWin = de.getBoolean(0);
    Reward = ReadRecord<GiftPack>(de, 1);
}

} // namespace velmor
