/*
 * Drives the game and chat links from one call per frame. `ConnectServer` records an attempt,
 * which `UpdateNetwork` polls until it connects, fails or passes its deadline. The chat depends on
 * the game link: a dropped chat is retried only while the game link is up and the role is loaded.
 * A lost game link can lead through a dialog to `NetworkRetry`, which connects, checks the session
 * and then opens the chat again.
 */
#include "state/requests/Connection.h"

#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/NetUDPClient.h"
#include "framework/net/Session.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/IDialogs.h"
#include "state/requests/IFlow.h"
#include "state/requests/ServerEndpoints.h"
#include "state/requests/account/AccountResponses.h"

namespace velmor {

namespace {

// In seconds.
constexpr int GameHeartBeatRate = 180;
constexpr int ChatHeartBeatRate = 15;
constexpr float ChatLoginSendTimeout = 60;
constexpr double ChatRetryDelay = 3;
constexpr double ChatRetryInterval = 5;

} // namespace

// Both clients get `*netSession`, so it must stay declared before them: members are built in that
// order and destroyed in reverse.
Connection::Connection(PlayerSession& session, const ServerEndpoints& servers, const Clock& clock,
                       Preferences& preferences, ProtectedStore& protectedStore)
    : player(session), netSession(std::make_unique<Session>(preferences, protectedStore)),
      netClient(std::make_unique<NetTCPClient>(servers.GameServerIP, servers.GameServerPort, *netSession, clock,
                                               servers.ThreadSpeed)),
      netChatClient(std::make_unique<NetUDPClient>(servers.ChatServerIP, servers.ChatServerPort, *netSession, clock,
                                                   servers.ThreadSpeed))
{
    netClient->SetHeartBeatRate(GameHeartBeatRate);
    netChatClient->SetHeartBeatRate(ChatHeartBeatRate);
    netChatClient->SetSendTimeout(ChatLoginSendTimeout);
}

// Defined here because the `unique_ptr` members need the complete types, which the header only
// forward-declares.
Connection::~Connection() = default;

void Connection::ConnectServer(float connectTimeOut, Callback<> connectOK, Callback<> onConnectError,
                               Callback<> onDisconnected)
{
    NetworkRetryOK = false;
    shouldUpdateNetwork = true;
    netConnected = false;
    attempt = Attempt{Time::Now() + connectTimeOut, std::move(connectOK), std::move(onDisconnected)};
    if (netClient->Connected())
        DoConnectServer();
    else
        netClient->Connect(std::move(onConnectError));
}

void Connection::DoConnectServer()
{
    const bool connected = netClient->Connected();
    const bool failed = netClient->Disconnected();
    // A link that is up wins over the deadline: an attempt begun at 100 with 30 seconds still
    // succeeds at 131 if `Connected()` is true by then.
    if (!connected && !failed && Time::Now() <= attempt->Deadline)
        return;

    // Its callbacks may start the next attempt.
    const Attempt ended = *std::exchange(attempt, std::nullopt);
    shouldUpdateNetwork = netConnected = connected;
    if (connected) {
        netClient->SetDisconnectedDelegate(ended.OnDisconnected);
        ended.OnConnected();
    } else if (failed) {
        // Neither failure branch runs a callback of the attempt; `onConnectError` went to the
        // client in `ConnectServer`.
        netClient->Disconnect();
    } else {
        netClient->Disconnect(TextData::getClientText(Text::CouldNotConnect));
    }
}

void Connection::ConnectChatServer()
{
    netChatClient->UpdateTokerHeader(player.Client().IndexModel().UserId());
    if (netChatClient->Connected())
        return;
    shouldReconnectChat = false;
    shouldLoginChat = true;
    netChatClient->Connect();
}

void Connection::LoginChatServer()
{
    // While the chat is still connecting, the flag stays set and the next frame looks again; a
    // lost game link ends the wait.
    if (netChatClient->Connected()) {
        shouldLoginChat = false;
        // The last link's login reply shortened the time-out: every login waits as long as the first.
        netChatClient->SetSendTimeout(ChatLoginSendTimeout);
        player.CHAT_Login();
    } else if (netClient->Disconnected()) {
        shouldLoginChat = false;
    }
}

void Connection::UpdateNetwork()
{
    if (attempt)
        DoConnectServer();
    if (shouldLoginChat)
        LoginChatServer();
    if (!shouldUpdateNetwork)
        return;

    // Read first: a server that hangs up says why just before, and that message must be delivered.
    const bool wasLost = netClient->Disconnected();
    netClient->ProcessMessages();
    netChatClient->ProcessMessages();
    // False during an attempt, and also when a message just delivered has led to `Close`.
    if (!netConnected)
        return;

    if (wasLost) {
        // Cleared before `Disconnect`, so that an attempt started from its delegate would keep the
        // flag that `ConnectServer` sets.
        shouldUpdateNetwork = netConnected = false;
        netClient->Disconnect();
    } else if (player.IsRoleLoaded && netClient->Connected()) {
        RetryChat();
    }
}

void Connection::RetryChat()
{
    // A loss seen at 100 is retried on the first frame after 103. The flag keeps later frames from
    // pushing that time back; `ConnectChatServer` clears it when it reconnects, so another loss
    // starts a new wait.
    if (!shouldReconnectChat && netChatClient->Disconnected()) {
        netChatClient->Disconnect();
        shouldReconnectChat = true;
        nextTimeRetryConnectChat = Time::Now() + ChatRetryDelay;
    }
    if (shouldReconnectChat && Time::Now() > nextTimeRetryConnectChat) {
        ConnectChatServer();
        nextTimeRetryConnectChat = Time::Now() + ChatRetryInterval;
    }
}

void Connection::OfferRetryWhenLost()
{
    netClient->SetDisconnectedDelegate(Owned([this] { ShowNetErrorAndRetry(); }));
}

void Connection::ShowNetErrorAndRetry()
{
    // The chat is closed as well, so that `ConnectChatServer` opens it afresh after a retry
    // instead of returning early.
    if (netChatClient->Connected())
        netChatClient->Disconnect("TCP ERROR!");
    player.Dialogs().HideLoading(Owned([this] {
        player.Dialogs().ShowNetError(TextData::getClientText(Text::ConnectionFailed), netClient->NetErrorCode(),
                                      netClient->NetError(), Owned([this] { NetworkRetry(); }));
    }));
}

void Connection::NetworkRetry()
{
    player.Client().SetSyncFlag(SyncObject::FLAG_SYNC_RESET);
    if (netSession->Value().empty()) {
        player.Flow().ReturnToLogin();
        return;
    }
    player.Dialogs().ShowLoading(TextData::getClientText(Text::Connecting), false, true);
    // Serves both a failed attempt and a later loss, so the offer comes back whenever the link
    // fails again.
    const Callback<> offerRetry = Owned([this] { ShowNetErrorAndRetry(); });
    ConnectServer(ConnectTimeOut, Owned([this] { CheckSessionAgain(); }), offerRetry, offerRetry);
}

void Connection::CheckSessionAgain()
{
    player.Dialogs().ShowLoading(TextData::getClientText(Text::SigningIn), false, true);
    player.NET_CheckSession(Owned([this](const LoginResponse& reply) {
        player.Dialogs().HideLoading({});
        if (!reply.Success()) {
            // A refusal that also ends the connection gets there through the next retry.
            if (!reply.NetMsg.IsDisconnected)
                player.Flow().ReturnToLogin();
            return;
        }
        ConnectChatServer();
        NetworkRetryOK = true;
        if (reply.IsNewVersion)
            player.Flow().ShowUpdateClient();
    }));
}

void Connection::Close(const std::string& reason)
{
    attempt.reset();
    shouldUpdateNetwork = netConnected = false;
    shouldLoginChat = shouldReconnectChat = false;
    // The delegates are emptied first, or `Disconnect` could bring up the retry offer.
    netClient->SetDisconnectedDelegate({});
    netClient->Disconnect(reason);
    netChatClient->SetDisconnectedDelegate({});
    netChatClient->Disconnect(reason);
}

bool Connection::IsConnecting() const
{
    // A chat that is down and waiting for its retry does not count as connecting.
    return attempt || (shouldLoginChat && !netChatClient->Disconnected());
}

} // namespace velmor
