#pragma once

#include "state/requests/Senders.h"

#include <memory>

namespace velmor {

class ChatService;
class ClientModel;
class Clock;
class Connection;
class GuildState;
class IDialogs;
class IFlow;
class MsgDecode;
class Preferences;
class ProtectedStore;
class TextFilters;
class WarSessions;
struct ServerEndpoints;

/// One player's dealings with the servers: the links, every sender, and all the state that comes back.
/// It needs no window. docs/requests.md is the guide.
class PlayerSession final : public Senders {
public:
    /// All of these must outlive the session.
    PlayerSession(const Clock& clock, Preferences& preferences, ProtectedStore& protectedStore, IDialogs& dialogs,
                  IFlow& flow);
    ~PlayerSession();

    /// The session that the UI shows. Throws when there is none. Nothing in this layer uses it.
    static PlayerSession& Current();
    static bool HasCurrent();
    void MakeCurrent();

    /// Starts afresh with these servers: new clients and a new model. Nothing is connected yet.
    void SetupNetwork(const ServerEndpoints& servers);
    /// Once per frame. Does nothing before `SetupNetwork`.
    void UpdateNetwork();
    /// Logs out: signs out, closes both links, and drops the token and the player's state.
    void Relogin();
    /// Turns the sound on again and forgets every "do not ask again".
    void ClearSettings();

    /// Replaced at every logout, so do not keep the reference.
    ClientModel& Client() const { return *client; }
    void SyncClientModel(const MsgDecode& data);
    /// The same from the element's bytes.
    void SyncClientModel(std::span<const uint8_t> element);
    /// Also true while no role is loaded.
    bool IsTutorialFinished() const;

    GuildState& Guild() const;
    WarSessions& Wars() const;
    ChatService& Chat() const;
    TextFilters& Filters() const;
    /// Drops the guild and its chat, for a player who is no member any more.
    void ForgetGuild();

    bool HasNetwork() const { return network != nullptr; }
    /// Throws before `SetupNetwork`.
    Connection& Network() const;
    RequestDispatcher& Requests() const;
    CashGate& Cash() const;

    Preferences& LocalPreferences() const { return preferences; }
    IDialogs& Dialogs() const { return dialogs; }
    IFlow& Flow() const { return flow; }
    PlayerSession& Player() override { return *this; }

    bool IsRoleLoaded = false;
    /// The server bars this account from in-app purchases.
    bool IsBanIAP = false;

private:
    void AfterSync(int formerGuildId, int formerLevel);

    struct Members;

    void InitClientModel();

    const Clock& clock;
    Preferences& preferences;
    ProtectedStore& protectedStore;
    IDialogs& dialogs;
    IFlow& flow;
    std::unique_ptr<ClientModel> client;
    std::unique_ptr<Members> members;
    std::unique_ptr<Connection> network;
};

} // namespace velmor
