/*
 * Binds the shared client to TCP: each request carries the session value of the moment it is sent,
 * and one with a handler is held to the time-out.
 */
#include "framework/net/NetTCPClient.h"

#include "framework/net/Session.h"
#include "framework/net/transport/Socket.h"

namespace velmor {
namespace {

constexpr int HeartbeatCommand = 3;

} // namespace

NetTCPClient::NetTCPClient(std::string hostAddress, uint16_t serverPort, Session& netSession, const Clock& time,
                           int readPause)
    : NetClient(Transport::Tcp, std::move(hostAddress), serverPort, netSession, time, readPause)
{
}

void NetTCPClient::SendRequest(Request request, Ref<MsgReceiveHandler> msgHandler)
{
    Send(std::move(request), NetSession().Value(), std::move(msgHandler), true);
}

void NetTCPClient::ProcessMessages()
{
    Update(HeartbeatCommand);
}

void NetTCPClient::Disconnect()
{
    // Closed first, so that the action is free to connect again.
    CloseConnection();
    OnDisconnected();
}

void NetTCPClient::OnDisconnected()
{
    // Marked before the action runs, so a connection that the action starts is not marked as ended
    // afterwards.
    MarkDisconnected();
    RunDisconnectedInvoker();
}

} // namespace velmor
