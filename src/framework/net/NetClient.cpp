/*
 * Runs one server connection from the main thread. Send numbers a request, files its handler under
 * that id and passes the bytes to the connection; Update delivers what has arrived, then looks for
 * time-outs, cut frames and an idle line. A reply finds its handler by id and uses it up, while a
 * push finds one by command that stays registered. Failures are recorded in `state`, which the
 * connection shares and which outlives it. Derived clients supply the heartbeat command and the
 * session field.
 */
#include "framework/net/NetClient.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/net/NetRequest.h"
#include "framework/net/transport/NetConnection.h"

#include <algorithm>

namespace velmor {
namespace {

/// In seconds.
constexpr double UnfinishedFrameTimeout = 5;

} // namespace

NetClient::NetClient(Transport kind, std::string hostAddress, uint16_t serverPort, Session& netSession,
                     const Clock& time, int readPause)
    : transport(kind), host(std::move(hostAddress)), port(serverPort), session(netSession), clock(time),
      threadSpeed(readPause), state(std::make_unique<LinkState>())
{
}

NetClient::~NetClient() = default;

void NetClient::Connect(Callback<> onConnectError)
{
    if (Connected() && connection)
        return;
    // The old threads end before the state is reset, so none of them can report on the new connection.
    CloseConnection();
    state->BeginConnecting();
    disconnectedInvoker = std::move(onConnectError);
    lastHeartBeat = clock.RealTime();
    try {
        connection =
            std::make_shared<NetConnection>(transport, host, port, std::chrono::milliseconds(threadSpeed), *state);
    } catch (const std::system_error& error) {
        // `connection` stays empty here, so later sends write nothing, and those with a checked
        // handler run into the time-out.
        state->Fail(NET_ERROR_CONNECT, error.what());
    }
}

void NetClient::Disconnect(std::string errorMsg)
{
    // Closing ends the threads first, so none of them can report after the reason is set. The
    // virtual Disconnect() closes once more, which changes nothing, and then runs the action.
    CloseConnection();
    state->Fail(NET_ERROR_CLIENT, std::move(errorMsg));
    Disconnect();
}

void NetClient::SetDisconnectedDelegate(Callback<> onDisconnected)
{
    disconnectedInvoker = std::move(onDisconnected);
}

void NetClient::RegisterHandler(int cmd, Ref<MsgReceiveHandler> handler)
{
    if (!commandHandlers.emplace(cmd, std::move(handler)).second)
        throw std::logic_error("Command " + std::to_string(cmd) + " already has a handler");
}

bool NetClient::Connected() const
{
    return state->Connected();
}

bool NetClient::Disconnected() const
{
    return state->Disconnected();
}

uint64_t NetClient::DatagramsRead() const
{
    return transport == Transport::Udp && connection ? connection->Reads() : 0;
}

std::string NetClient::NetError() const
{
    return state->Error();
}

NetErrorKind NetClient::NetErrorCode() const
{
    return state->ErrorCode();
}

void NetClient::Send(Request request, std::string_view sessionField, Ref<MsgReceiveHandler> handler, bool checkTimeout)
{
    // Ids start at 1, because a message with id 0 or below is taken for a push. The counter goes
    // on across connections, so an id is not used twice.
    const int64_t id = ++sentRequestCounter;
    NetRequest outgoing = NetRequest::Create(id, sessionField, std::move(request));
    const double now = clock.RealTime();
    if (handler)
        responseQueue[id] = {std::move(handler), checkTimeout ? std::optional(now) : std::nullopt};
    if (connection)
        connection->Send(std::move(outgoing));
    // Traffic in either direction puts off the heartbeat: at the default rate it goes out once
    // more than 10 seconds have passed without any.
    lastHeartBeat = now;
}

void NetClient::Update(int heartbeatCommand)
{
    // Delivery comes first: after a long frame, a reply that arrived in time must not count as missing.
    if (connection && !DeliverReceived())
        return;
    if (HasTimedOut())
        NetTimeOut();
    else if (HasLostFrameRest())
        state->Fail(NET_ERROR_RECEIVE, "A frame was cut short");
    else if (connection && Connected() && clock.RealTime() - lastHeartBeat > heartBeatRate)
        Send(Request(heartbeatCommand, std::nullopt), {}, nullptr, false);
}

void NetClient::NetTimeOut()
{
    state->Fail(NET_ERROR_CLIENT, "Send time out!");
}

void NetClient::MarkDisconnected()
{
    state->End();
}

void NetClient::CloseConnection()
{
    connection.reset();
    messagesReceived = 0;
    watchedFrame = 0;
    responseQueue.clear();
}

void NetClient::RunDisconnectedInvoker()
{
    // The member is emptied before the call, so the action runs once at most, and a new one that
    // it installs by connecting again is kept.
    std::exchange(disconnectedInvoker, nullptr)();
}

bool NetClient::HasTimedOut() const
{
    const double now = clock.RealTime();
    return std::ranges::any_of(responseQueue, [&](const auto& entry) {
        const std::optional<double>& sent = entry.second.TimeSend;
        // With the default of 30 seconds, a request sent at 100 is still in time at 130 and late
        // just after.
        return sent && *sent + sendTimeout < now;
    });
}

bool NetClient::HasLostFrameRest()
{
    if (transport != Transport::Udp || !connection)
        return false;
    const uint64_t frame = connection->UnfinishedFrame();
    const double now = clock.RealTime();
    // A different frame restarts the wait, so only a single frame that stays unfinished for over 5
    // seconds counts as lost; 0 stands for none.
    if (frame != watchedFrame) {
        watchedFrame = frame;
        watchedSince = now;
    }
    return frame != 0 && now - watchedSince > UnfinishedFrameTimeout;
}

bool NetClient::DeliverReceived()
{
    const std::vector<MsgDecode> messages = connection->Exchange(MAX_MESSAGES_PER_FRAME);
    messagesReceived += messages.size();
    if (!messages.empty())
        lastHeartBeat = clock.RealTime();

    // A handler may end the connection, or even destroy this client. The rest of the batch goes with it.
    const std::weak_ptr<NetConnection> source = connection;
    for (const MsgDecode& payload : messages) {
        const NetMessage message(payload);
        if (const Ref<MsgReceiveHandler> handler = TakeHandler(message))
            Guarded("message of command " + std::to_string(message.MsgCmd),
                    [&] { handler->HandleMsgReceive(message); });
        // This must come before any use of a member, as the client itself may be gone; the batch
        // and `source` are locals.
        if (source.expired())
            return false;
    }
    // A full batch of 256 gives false, so Update leaves the time-out check to a later frame, when
    // the waiting replies have been delivered.
    return messages.size() < MAX_MESSAGES_PER_FRAME;
}

Ref<MsgReceiveHandler> NetClient::TakeHandler(const NetMessage& message)
{
    if (message.IsPush()) {
        const auto found = commandHandlers.find(message.MsgCmd);
        return found == commandHandlers.end() ? nullptr : found->second;
    }
    // The entry leaves the queue before its handler runs, so a second reply with the same id finds
    // nothing and is dropped.
    const auto pending = responseQueue.extract(message.ResponseId);
    return pending ? pending.mapped().Handler : nullptr;
}

} // namespace velmor
