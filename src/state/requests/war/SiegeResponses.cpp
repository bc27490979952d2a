/*
 * Decodes the siege's replies and prepares two of them for use. A map reply keeps its model change
 * as a pointer into the message until SyncMap hands it to the session model, and the ranking is
 * sorted as it is decoded.
 */
#include "state/requests/war/SiegeResponses.h"

#include "state/models/arena/ArenaTopElement.h"
#include "state/models/arena/WarriorModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/siege/CLMoveInfo.h"
#include "state/models/siege/CoLoaSessionModel.h"
#include "state/requests/ReadRecord.h"

#include <algorithm>

namespace velmor {

void CLFetchRegisterDataResponse::DecodeFields(const MsgDecode& de)
{
    SessionId = de.getInt(0);
    StartTime = de.getArrayLong(1);
    RegisterTime = de.getArrayLong(2);
    // The owner and the player's own guild are read as optional, so code that uses them must allow
    // for their absence.
    OwnerGuild = ReadOptionalRecord<GuildModel>(de, 3);
    RegisteredGuilds = ReadRecords<GuildModel>(de, 4);
    MyGuild = ReadOptionalRecord<GuildModel>(de, 5);
    Hours = de.getArrayInt(6);
}

void CLGetMapResponse::DecodeFields(const MsgDecode& de)
{
    Data = de.getBinary(0);
    MoveInfo = ReadRecord<CLMoves>(de, 1);
    DecHpOfCastle = de.getArrayInt(2);
    MoveStep = de.getInt(3);
    NextMoveInfo = ReadRecord<CLMoves>(de, 4);
    NextStepAt = de.getInt(5);
    NextStepIsAttacker = de.getBoolean(6);
}

void CLGetMapResponse::SyncMap(CoLoaSessionModel& model)
{
    model.Sync(Data);
    Data = nullptr;
}

void CLListDuPhongResponse::DecodeFields(const MsgDecode& de)
{
    ListWarriors = ReadRecords<WarriorModel>(de, 0);
}

void CLPullTopResponse::DecodeFields(const MsgDecode& de)
{
    TopData = ReadRecords<ArenaTopElement>(de, 0);
    // Stable, so equal powers keep the server's order: 50, 80, 50 becomes 80, then the first 50,
    // then the second. Each entry is dereferenced and must not be null.
    std::ranges::stable_sort(TopData, std::greater(), [](const Ref<ArenaTopElement>& entry) { return entry->Power(); });
    Version = de.getInt(1);
}

void CLNotifyOwnerResponse::DecodeFields(const MsgDecode& de)
{
    CoLoaFlagIcon = de.getInt(0);
}

} // namespace velmor
