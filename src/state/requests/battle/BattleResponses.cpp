/*
 * Reads the battle replies, each from index 0 and only after a success, since SuccessResponse
 * calls DecodeFields in no other case.
 */
#include "state/requests/battle/BattleResponses.h"

#include "state/models/fight/FightingScript.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/ReadRecord.h"

namespace velmor {

void PvPResponse::DecodeFields(const MsgDecode& de)
{
    Script = ReadRecord<FightingScript>(de, 0);
}

void FetchOpponentsResponse::DecodeFields(const MsgDecode& de)
{
    Opponents = ReadRecords<IndexModel>(de, 0);
}

void ScoutResponse::DecodeFields(const MsgDecode& de)
{
    ScoutId = de.getInt(0);
}

} // namespace velmor
