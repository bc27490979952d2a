#pragma once

#include "framework/net/MessageHandler.h"
#include "framework/net/NetErrorKind.h"
#include "framework/net/Request.h"

#include <map>

namespace velmor {

class Clock;
class LinkState;
class NetConnection;
class Session;
enum class Transport;

/// What the game and chat clients share: request ids, time-outs, heartbeats and routing. Main thread only.
/// A network failure is never thrown: it sets `Disconnected`, `NetError` and `NetErrorCode`, which the game polls.
class NetClient {
public:
    /// The read thread's pause after each burst, in milliseconds.
    static constexpr int READ_THREAD_TIMEOUT = 100;
    static constexpr size_t MAX_MESSAGES_PER_FRAME = 256;

    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;
    /// Closes the connection and runs no callback: their owners may be half destroyed by now.
    virtual ~NetClient();

    /// Starts connecting. `onConnectError` becomes the action of the next `Disconnect`.
    void Connect(Callback<> onConnectError = {});
    /// Closes the connection, forgets every request and undelivered message, and runs the installed action once.
    virtual void Disconnect() = 0;
    void Disconnect(std::string errorMsg);
    void SetDisconnectedDelegate(Callback<> onDisconnected);

    /// Throws when the command has a push handler already.
    void RegisterHandler(int cmd, Ref<MsgReceiveHandler> handler);
    /// Once per frame: delivers messages, checks the time-out and keeps the line alive.
    virtual void ProcessMessages() = 0;

    void SetSendTimeout(float seconds) { sendTimeout = seconds; }
    void SetHeartBeatRate(int seconds) { heartBeatRate = seconds; }

    const std::string& Host() const { return host; }
    uint16_t Port() const { return port; }
    int ThreadSpeed() const { return threadSpeed; }
    Session& NetSession() const { return session; }
    bool Connected() const;
    bool Disconnected() const;
    std::string NetError() const;
    NetErrorKind NetErrorCode() const;
    /// Whether a request with a handler still waits for its reply.
    bool HasOutstandingReply() const { return !responseQueue.empty(); }
    /// Over the present connection.
    size_t MessagesReceived() const { return messagesReceived; }
    /// Over the present connection: the datagrams read, whether or not they held a whole frame.
    uint64_t DatagramsRead() const;

protected:
    NetClient(Transport kind, std::string hostAddress, uint16_t serverPort, Session& netSession, const Clock& time,
              int readPause);

    void Send(Request request, std::string_view sessionField, Ref<MsgReceiveHandler> handler, bool checkTimeout);
    void Update(int heartbeatCommand);
    void NetTimeOut();
    void MarkDisconnected();
    void CloseConnection();
    void RunDisconnectedInvoker();

private:
    struct PendingRequest {
        Ref<MsgReceiveHandler> Handler;
        /// Empty for a request that may wait for ever.
        std::optional<double> TimeSend;
    };

    bool HasTimedOut() const;
    /// A datagram's frame may go on in the next ones, but these follow at once: one that waits long has lost its
    /// rest, and would take the frames of later datagrams for its own.
    bool HasLostFrameRest();
    /// False when more messages may be waiting, or a handler has ended the connection.
    bool DeliverReceived();
    Ref<MsgReceiveHandler> TakeHandler(const NetMessage& message);

    Transport transport;
    std::string host;
    uint16_t port;
    Session& session;
    const Clock& clock;
    int threadSpeed;
    float sendTimeout = 30;
    int heartBeatRate = 10;
    double lastHeartBeat = 0;
    uint64_t watchedFrame = 0;
    double watchedSince = 0;
    int64_t sentRequestCounter = 0;
    size_t messagesReceived = 0;
    Callback<> disconnectedInvoker;
    std::map<int64_t, PendingRequest> responseQueue;
    std::map<int, Ref<MsgReceiveHandler>> commandHandlers;
    std::unique_ptr<LinkState> state;
    /// Shared only so that a delivery can watch for its end. Declared last: its threads use `state`.
    std::shared_ptr<NetConnection> connection;
};

} // namespace velmor
