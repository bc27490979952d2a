/*
 * Keeps a pointer to the nested message in slot 0.
 */
#include "state/requests/war/ArenaResponses.h"

namespace velmor {

void ArenaFetchDataResponse::DecodeFields(const MsgDecode& de)
{
    Data = de.getBinary(0);
}

} // namespace velmor
