#pragma once

#include "base/Callback.h"

#include <memory>
#include <optional>

namespace velmor {

class Clock;
class NetTCPClient;
class NetUDPClient;
class PlayerSession;
class Preferences;
class ProtectedStore;
class Session;
struct ServerEndpoints;

/// The links to the game and chat servers: opening them, driving them, and getting them back when they are lost.
class Connection : private Owner {
public:
    static constexpr float ConnectTimeOut = 30;

    Connection(PlayerSession& session, const ServerEndpoints& servers, const Clock& clock, Preferences& preferences,
               ProtectedStore& protectedStore);
    ~Connection();

    Session& NetSession() const { return *netSession; }
    NetTCPClient& NetClient() const { return *netClient; }
    NetUDPClient& NetChatClient() const { return *netChatClient; }

    /// Either `connectOK` or `onConnectError` runs; `onDisconnected` runs when the open link is lost later.
    void ConnectServer(float connectTimeOut, Callback<> connectOK, Callback<> onConnectError,
                       Callback<> onDisconnected);
    /// Connects and logs in to the chat, unless it is connected already.
    void ConnectChatServer();

    /// Once per frame. Every reply and push is delivered in here.
    void UpdateNetwork();

    /// From now on a lost game link leads to `ShowNetErrorAndRetry`.
    void OfferRetryWhenLost();
    void ShowNetErrorAndRetry();
    void NetworkRetry();

    /// Closes both links without a word to the player, and forgets every pending attempt.
    void Close(const std::string& reason);

    /// Whether either link is being opened.
    bool IsConnecting() const;

    /// True from a successful retry to the next attempt. The game states read it to fetch what they missed.
    bool NetworkRetryOK = false;

private:
    struct Attempt {
        double Deadline;
        Callback<> OnConnected;
        Callback<> OnDisconnected;
    };

    void DoConnectServer();
    void LoginChatServer();
    void RetryChat();
    void CheckSessionAgain();

    PlayerSession& player;
    std::unique_ptr<Session> netSession;
    std::unique_ptr<NetTCPClient> netClient;
    std::unique_ptr<NetUDPClient> netChatClient;

    std::optional<Attempt> attempt;
    bool shouldUpdateNetwork = false;
    bool netConnected = false;
    bool shouldLoginChat = false;
    bool shouldReconnectChat = false;
    double nextTimeRetryConnectChat = 0;
};

} // namespace velmor
