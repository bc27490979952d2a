/*
 * Joins a factory for decoding handlers with a receiver for what they decode, hiding the response
 * class from callers.
 */
#include "state/requests/Reply.h"

namespace velmor {

Reply::Reply(HandlerFactory factory, Receiver receive) : makeHandler(factory), receiver(std::move(receive)) {}

// The base response class is enough here, as only `Success()` is read.
Reply::Reply(Callback<bool> onResponse)
    : Reply(&MakeHandler<MsgReceiveResponse>,
            [onResponse](const MsgReceiveResponse& response) { onResponse(response.Success()); })
{
}

Ref<MsgReceiveHandler> Reply::NewHandler(OnSyncModel onSyncModel, Step step) const
{
    return makeHandler(std::move(onSyncModel), std::move(step));
}

} // namespace velmor
