/*
 * Opens the sandbox servers' loopback sockets and turns message fields into frames ready to be
 * written. The three public frame builders all end in Frame, which adds the header and serializes.
 * Replies and refusals copy command and id from the request they answer, while a push has no
 * request and carries id 0.
 */
#include "sandbox/servers/Wire.h"

#include "base/Format.h"
#include "framework/net/NetMessage.h"
#include "framework/net/NetworkSend.h"

#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>

namespace velmor::sandbox {

namespace {

Bytes Frame(FBEncode& fields, int command, int64_t requestId, Status status)
{
    // A negative id is sent as 0: a request with id -1 is answered with id 0, the same as a push.
    fields.addInt(NetMessage::PROP_HEADER_STATUS, static_cast<int>(status))
        .addLong(NetMessage::PROP_HEADER_ID, std::max<int64_t>(requestId, 0))
        .addInt(NetMessage::PROP_HEADER_CMD, command);
    return NetworkSend::CreateSendBytes(fields.TakeByteArray());
}

Bytes Answer(const MsgDecode& request, FBEncode& fields, Status status)
{
    return Frame(fields, request.getInt(NetMessage::PROP_HEADER_CMD), request.getLong(NetMessage::PROP_HEADER_ID),
                 status);
}

} // namespace

FileDescriptor BindLoopback(int socketType, uint16_t& port, const char* server)
{
    FileDescriptor handle(socket(AF_INET, socketType | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const bool isStream = socketType == SOCK_STREAM;
    // Lets a restart take the port at once. On a datagram socket it would let two servers share it.
    const int reuse = isStream ? 1 : 0;
    setsockopt(handle.Get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The order matters: listen runs only for a stream socket whose bind succeeded, and errno is
    // read straight after the call that failed.
    if (bind(handle.Get(), generic, size) != 0 || (isStream && listen(handle.Get(), SOMAXCONN) != 0))
        ThrowPortError(server, port, errno);
    // With port 0 the kernel picks the number during bind, so it is known only by reading the
    // address back. The caller's 0 then becomes, say, 49160.
    getsockname(handle.Get(), generic, &size);
    port = ntohs(address.sin_port);
    return handle;
}

void ThrowPortError(const char* server, uint16_t port, int error)
{
    throw std::runtime_error(
        Format("The {0} server cannot use port {1}: {2}", server, int{port}, std::strerror(error)));
}

Bytes PushFrame(int command, FBEncode fields)
{
    return Frame(fields, command, 0, Status::Ok);
}

Bytes ReplyFrame(const MsgDecode& request, FBEncode fields)
{
    return Answer(request, fields, Status::Ok);
}

Bytes RefusalFrame(const MsgDecode& request, const Refusal& refusal, FBEncode fields)
{
    return Answer(request, fields.addString(NetMessage::PROP_HEADER_IS_ERR_TEXT, refusal.what()), refusal.Code);
}

} // namespace velmor::sandbox
