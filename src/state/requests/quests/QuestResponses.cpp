/*
 * Decodes the gift of a quest reward from slot 0 of the reply.
 */
#include "state/requests/quests/QuestResponses.h"

#include "state/models/rewards/GiftPack.h"
#include "state/requests/ReadRecord.h"

namespace velmor {

void GetQuestRewardResponse::DecodeFields(const MsgDecode& de)
{
    Gift = ReadRecord<GiftPack>(de, 0);
}

} // namespace velmor
