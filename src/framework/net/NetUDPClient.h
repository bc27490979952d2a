#pragma once

#include "framework/net/NetClient.h"

namespace velmor {

/// The link to the chat server. The session and the clock must outlive it.
class NetUDPClient final : public NetClient {
public:
    NetUDPClient(std::string hostAddress, uint16_t serverPort, Session& netSession, const Clock& time,
                 int readPause = READ_THREAD_TIMEOUT);

    /// Makes the session field of chat requests from the user id and the present token.
    void UpdateTokerHeader(const std::string& userId);
    const std::string& TokenHeader() const { return tokenHeader; }

    void SendRequest(Request request, Ref<MsgReceiveHandler> msgHandler, bool checkTimeout);
    /// Does nothing while not connected.
    void ProcessMessages() override;

    using NetClient::Disconnect;
    using NetClient::NetTimeOut;
    /// Unlike the form with a reason, it leaves `Connected` and `Disconnected` as they are.
    void Disconnect() override;
    /// Only runs the installed action.
    void OnDisconnected();

private:
    std::string tokenHeader;
};

} // namespace velmor
