/*
 * Decodes the fields of a reply only when its status is a success, so heirs implement DecodeFields
 * without checking the status themselves.
 */
#include "state/requests/SuccessResponse.h"

#include "state/models/fight/FightingScript.h"
#include "state/models/rewards/GiftPack.h"
#include "state/requests/ReadRecord.h"

namespace velmor {

void SuccessResponse::DecodeMsg(const MsgDecode& de)
{
    if (Success())
        DecodeFields(de);
}

void RewardResponse::DecodeFields(const MsgDecode& de)
{
    Reward = ReadRecord<GiftPack>(de, 0);
}

void ScriptResponse::DecodeFields(const MsgDecode& de)
{
    Script = ReadOptionalRecord<FightingScript>(de, 0);
}

} // namespace velmor
