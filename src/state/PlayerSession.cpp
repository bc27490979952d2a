/*
 * Ties one player's model, services and connection together and decides when each is replaced. The
 * services in `Members` are built once and stay for the session's life, while `InitClientModel`
 * puts a new model in place on `SetupNetwork` and `Relogin`. Synced data goes through
 * `SyncClientModel` into the model, and `AfterSync` then compares guild and level with their
 * former values. The `current` pointer does not own its session: `MakeCurrent` sets it and the
 * destructor clears it.
 */
#include "state/PlayerSession.h"

#include "framework/net/Session.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/Connection.h"
#include "state/requests/IFlow.h"
#include "state/requests/Pushes.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/chat/ChatService.h"
#include "state/requests/guild/GuildState.h"
#include "state/requests/war/WarSessions.h"
#include "state/rules/social/TextFilters.h"

#include <stdexcept>

namespace velmor {

namespace {

PlayerSession* current = nullptr;

} // namespace

// Out of the header, which every screen includes.
struct PlayerSession::Members {
    // Runs while the session's own `members` pointer is still being initialised. The constructors
    // called here may take the reference, but must not reach for accessors such as `Cash()` or
    // `Chat()` yet.
    explicit Members(PlayerSession& player) : Requests(player), Cash(player), Wars(player), Chat(player) {}

    RequestDispatcher Requests;
    CashGate Cash;
    GuildState Guild;
    WarSessions Wars;
    ChatService Chat;
    TextFilters Filters;
};

PlayerSession::PlayerSession(const Clock& clock, Preferences& preferences, ProtectedStore& protectedStore,
                             IDialogs& dialogs, IFlow& flow)
    : clock(clock), preferences(preferences), protectedStore(protectedStore), dialogs(dialogs), flow(flow),
      client(std::make_unique<ClientModel>(clock)), members(std::make_unique<Members>(*this))
{
}

PlayerSession::~PlayerSession()
{
    // Closed in the body, while the model and the services still exist. Afterwards the fields go
    // in reverse order of declaration, so `network` is destroyed before `members` and `client`.
    if (network)
        network->Close("Exit game!");
    // Another session may have become current since, and that one must stay.
    if (current == this)
        current = nullptr;
}

PlayerSession& PlayerSession::Current()
{
    if (!current)
        throw std::logic_error("No player session is current");
    return *current;
}

bool PlayerSession::HasCurrent()
{
    return current != nullptr;
}

void PlayerSession::MakeCurrent()
{
    current = this;
}

void PlayerSession::SetupNetwork(const ServerEndpoints& servers)
{
    network = std::make_unique<Connection>(*this, servers, clock, preferences, protectedStore);
    InitClientModel();
    RegisterCommands(*this);
}

void PlayerSession::UpdateNetwork()
{
    if (network)
        network->UpdateNetwork();
}

void PlayerSession::Relogin()
{
    flow.FacebookLogout();
    flow.GGSignOut();
    Network().Close("User relogin!");
    Network().NetSession().Invalidate();
    InitClientModel();
    Cash().ForgetChoices();
}

void PlayerSession::ClearSettings()
{
    flow.TurnSoundOn();
    Cash().ForgetChoices();
}

void PlayerSession::InitClientModel()
{
    IsRoleLoaded = IsBanIAP = false;
    Guild() = {};
    Wars().Clear();
    Chat().TopBar() = {};
    // The next player's chat login may be long in coming, and until then they would read this one's messages.
    Chat().SetupChat();
    // Destroys the old model, and with it whatever `Client()` has handed out by reference. The
    // flow is told afterwards, so it receives the new model.
    client = std::make_unique<ClientModel>(clock);
    flow.ClientModelCreated(*client);
}

bool PlayerSession::IsTutorialFinished() const
{
    return !IsRoleLoaded || client->IsTutorialFinished();
}

void PlayerSession::SyncClientModel(const MsgDecode& data)
{
    // Read before `NetSync` changes the model in place; afterwards the former values are gone.
    const int formerGuildId = client->CommunicationData().GuildId();
    const int formerLevel = client->GameModel().Level();
    client->NetSync(data);
    AfterSync(formerGuildId, formerLevel);
}

void PlayerSession::SyncClientModel(std::span<const uint8_t> element)
{
    const int formerGuildId = client->CommunicationData().GuildId();
    const int formerLevel = client->GameModel().Level();
    client->NetSync(element);
    AfterSync(formerGuildId, formerLevel);
}

void PlayerSession::AfterSync(int formerGuildId, int formerLevel)
{
    // Leaving a guild shows as a positive id turning into 0. A change from guild 12 to guild 15
    // clears nothing here.
    if (formerGuildId > 0 && client->CommunicationData().GuildId() == 0)
        ForgetGuild();
    // A rise from 0 is not announced, so filling an empty model raises no level-up. Going from 9
    // to 11 makes one call, with 11.
    if (const int level = client->GameModel().Level(); formerLevel > 0 && level > formerLevel)
        flow.LevelGained(level);
}

void PlayerSession::ForgetGuild()
{
    Guild().GuildData = nullptr;
    Chat().ClearGuildChat();
}

Connection& PlayerSession::Network() const
{
    if (!network)
        throw std::logic_error("The network is not set up yet");
    return *network;
}

GuildState& PlayerSession::Guild() const
{
    return members->Guild;
}

WarSessions& PlayerSession::Wars() const
{
    return members->Wars;
}

ChatService& PlayerSession::Chat() const
{
    return members->Chat;
}

TextFilters& PlayerSession::Filters() const
{
    return members->Filters;
}

RequestDispatcher& PlayerSession::Requests() const
{
    return members->Requests;
}

CashGate& PlayerSession::Cash() const
{
    return members->Cash;
}

} // namespace velmor
