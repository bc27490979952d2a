#pragma once

#include "framework/net/NetClient.h"

namespace velmor {

/// The connection to the game server. The session and the clock must outlive it.
class NetTCPClient final : public NetClient {
public:
    NetTCPClient(std::string hostAddress, uint16_t serverPort, Session& netSession, const Clock& time,
                 int readPause = READ_THREAD_TIMEOUT);

    /// A request without a handler never times out.
    void SendRequest(Request request, Ref<MsgReceiveHandler> msgHandler);
    void ProcessMessages() override;

    using NetClient::Disconnect;
    void Disconnect() override;
    /// Marks the connection as lost and runs the installed action; the socket stays open.
    void OnDisconnected();
};

} // namespace velmor
