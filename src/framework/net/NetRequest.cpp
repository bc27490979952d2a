/*
 * Turns a request into the bytes to send, adding session, id and command to its data.
 */
#include "framework/net/NetRequest.h"

#include "framework/net/NetMessage.h"

namespace velmor {

NetRequest NetRequest::Create(int64_t requestId, std::string_view session, Request request)
{
    // Without data there is no envelope: the command becomes the count of bytes, each 1, so
    // command 3 gives three.
    if (!request.Data)
        return NetRequest(Bytes(static_cast<size_t>(request.cmd), 1));
    return NetRequest(request.Data->addString(NetMessage::PROP_HEADER_SESSION, session)
                          .addLong(NetMessage::PROP_HEADER_ID, requestId)
                          .addInt(NetMessage::PROP_HEADER_CMD, request.cmd)
                          .toByteArray());
}

NetRequest::NetRequest(Bytes payload) : bytes(std::move(payload)) {}

} // namespace velmor
