#include "state/requests/war/ArenaResponses.h"

#include "state/models/fight/FightingScript.h"
#include "state/requests/ReadRecord.h"

namespace velmor {

void ArenaFetchDataResponse::DecodeFields(const MsgDecode& de)
{
    Data = de.getBinary(0);
}

void ArenaLoadCBScriptResponse::DecodeFields(const MsgDecode& de)
{
    Script = ReadOptionalRecord<FightingScript>(de, 0);
}

} // namespace velmor
