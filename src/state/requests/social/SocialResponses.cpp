/*
 * Reads the opponent's profile from slot 0, the one field this reply decodes.
 */
#include "state/requests/social/SocialResponses.h"

#include "state/models/player/IndexModel.h"
#include "state/requests/ReadRecord.h"

namespace velmor {

void FetchOppInfoResponse::DecodeFields(const MsgDecode& de)
{
    Opponent = ReadRecord<IndexModel>(de, 0);
}

} // namespace velmor
