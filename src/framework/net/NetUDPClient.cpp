/*
 * Binds the shared client to UDP, with a prepared token header as the session field and a time-out
 * check chosen for each request.
 */
#include "framework/net/NetUDPClient.h"

#include "framework/net/Session.h"
#include "framework/net/transport/Socket.h"

namespace velmor {
namespace {

constexpr int HeartbeatCommand = 1;

} // namespace

NetUDPClient::NetUDPClient(std::string hostAddress, uint16_t serverPort, Session& netSession, const Clock& time,
                           int readPause)
    : NetClient(Transport::Udp, std::move(hostAddress), serverPort, netSession, time, readPause)
{
}

void NetUDPClient::UpdateTokerHeader(const std::string& userId)
{
    // The session value is copied, so this must run again when it changes; user 7 with value abc
    // gives 7_abc.
    tokenHeader = userId + "_" + NetSession().Value();
}

void NetUDPClient::SendRequest(Request request, Ref<MsgReceiveHandler> msgHandler, bool checkTimeout)
{
    Send(std::move(request), tokenHeader, std::move(msgHandler), checkTimeout);
}

void NetUDPClient::ProcessMessages()
{
    // While not connected, waiting requests do not time out either.
    if (Connected())
        Update(HeartbeatCommand);
}

void NetUDPClient::Disconnect()
{
    CloseConnection();
    OnDisconnected();
}

void NetUDPClient::OnDisconnected()
{
    RunDisconnectedInvoker();
}

} // namespace velmor
