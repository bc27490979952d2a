/*
 * Fills the push tables of the two clients, so that a message arriving unasked is decoded into its
 * response class and handed to a receiver in the session. The role and guild pushes also let their
 * sync data into the client model. `RoleLoad` brings such data, and `RoleLoadEnd` then checks the
 * result, opens the chat and tells the application that the role is there.
 */
#include "state/requests/Pushes.h"

#include "data/text/TextData.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/NetUDPClient.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/Connection.h"
#include "state/requests/IDialogs.h"
#include "state/requests/IFlow.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/account/AccountResponses.h"
#include "state/requests/chat/ChatResponses.h"
#include "state/requests/chat/ChatService.h"
#include "state/requests/guild/GuildResponses.h"
#include "state/requests/guild/GuildState.h"
#include "state/requests/war/ArenaResponses.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/requests/war/WarResponses.h"
#include "state/requests/war/WarSessions.h"

namespace velmor {

namespace {

/// The push table of one client.
template <class CommandId>
class PushTable {
public:
    PushTable(NetClient& target, RequestDispatcher& dispatcher) : client(target), requests(dispatcher) {}

    // `Response` cannot be deduced from a lambda or a bound call, so the caller names it.
    template <class Response, class Receive>
    void On(CommandId command, Receive receive, ReplySync sync = ReplySync::Drop)
    {
        client.RegisterHandler(static_cast<int>(command), requests.PushHandler(Reply::Of<Response>(receive), sync));
    }

    // Here the member function's parameter gives `Response`, so decoder and receiver cannot
    // disagree. Only a pointer to `receiver` is stored, so it must outlive the handler.
    template <class Receiver, class Response>
    void On(CommandId command, Receiver& receiver, void (Receiver::*receive)(const Response&),
            ReplySync sync = ReplySync::Drop)
    {
        On<Response>(command, std::bind_front(receive, &receiver), sync);
    }

private:
    NetClient& client;
    RequestDispatcher& requests;
};

// Each step waits for the one before it: the overlay goes, the notice is shown, and its
// confirmation leads to the login.
void RefuseRole(PlayerSession& player)
{
    player.Dialogs().HideLoading(player.Requests().Owned([&player] {
        player.Dialogs().ShowServerError(TextData::getClientText(Text::Notice), RequestDispatcher::UnknownServerError,
                                         player.Requests().Owned([&player] { player.Flow().ReturnToLogin(); }));
    }));
}

void EndRoleLoading(PlayerSession& player, const TriggerResponse& trigger)
{
    player.Wars().CoLoaFlagIcon = trigger.CoLoaFlagIcon;
    player.Wars().CoLoaGuildId = trigger.CoLoaGuildId;
    player.Client().RoleLoadDidFinish();
    // Without kingdom info the role is refused: `IsRoleLoaded` is left alone, and neither the
    // retry offer nor the chat is set up.
    if (!player.Client().KingdomInfo()) {
        RefuseRole(player);
        return;
    }
    // An id below 1 means no guild. Otherwise the flag waits for the guild reply but ignores its
    // result, so a failed fetch does not hold the role back.
    if (player.Client().CommunicationData().GuildId() < 1)
        player.IsRoleLoaded = true;
    else
        player.NET_FetchGuildData(player.Requests().Owned([&player](bool) { player.IsRoleLoaded = true; }));
    // These steps do not wait for the guild, so `RoleArrived` can run while `IsRoleLoaded` is
    // still false.
    player.Network().OfferRetryWhenLost();
    player.Network().ConnectChatServer();
    player.Flow().RoleArrived();
}

void RegisterGamePushes(PlayerSession& player)
{
    PushTable<Command> pushes(player.Network().NetClient(), player.Requests());
    // The receiver is empty because the message is wanted only for its sync data, which `Apply`
    // passes to the client model.
    pushes.On<RoleLoadResponse>(
        Command::RoleLoad, [](const RoleLoadResponse&) {}, ReplySync::Apply);
    pushes.On<TriggerResponse>(Command::RoleLoadEnd, std::bind_front(EndRoleLoading, std::ref(player)),
                               ReplySync::Apply);
    pushes.On(Command::GuildData, player.Guild(), &GuildState::SyncGuildData, ReplySync::Apply);

    WarSessions& wars = player.Wars();
    // From here on sync data is dropped, and the receivers work from the decoded response alone.
    pushes.On(Command::LmcMap, wars, &WarSessions::SyncGuildWarBattle);
    pushes.On(Command::LmcNotice, wars, &WarSessions::GuildWarBattleNotify);
    pushes.On(Command::LmcBossReward, wars, &WarSessions::ReceiveBossReward);
    pushes.On(Command::LmcFinished, wars, &WarSessions::ReceiveLMCFinishedReward);

    pushes.On(Command::TdcMatches, wars, &WarSessions::SyncTDCRoomData);
    pushes.On(Command::TdcMap, wars, &WarSessions::SyncTDCWarBattle);
    pushes.On(Command::TdcNotice, wars, &WarSessions::ReceiveTDCBattleNotify);
    pushes.On(Command::TdcBossReward, wars, &WarSessions::ReceiveBossReward);
    pushes.On(Command::TdcFinished, wars, &WarSessions::ReceiveTDCFinishedReward);

    pushes.On(Command::ArenaData, wars, &WarSessions::SyncArenaData);

    pushes.On(Command::CoLoaRegistration, wars, &WarSessions::SyncCoLoaRegister);
    pushes.On(Command::CoLoaMap, wars, &WarSessions::SyncCoLoaBattle);
    pushes.On(Command::CoLoaNotice, wars, &WarSessions::ReceiveCoLoaBattleNotify);
    pushes.On(Command::CoLoaFinished, wars, &WarSessions::ReceiveCoLoaBattleFinishedReward);
    pushes.On(Command::CoLoaOwner, wars, &WarSessions::ReceiveCoLoaOwner);
}

void ReceiveJackpotBroadcast(PlayerSession& player, const BroadcastJackpotResponse& broadcast)
{
    // A failed broadcast leaves the known jackpot as it is.
    if (broadcast.Success())
        player.Client().SyncBigJackpotCash(broadcast.Cash);
}

void RegisterChatPushes(PlayerSession& player)
{
    PushTable<ChatCommand> pushes(player.Network().NetChatClient(), player.Requests());
    ChatService& chat = player.Chat();
    pushes.On(ChatCommand::Login, chat, &ChatService::ReceiveWorldChatHistory);
    pushes.On(ChatCommand::World, chat, &ChatService::ReceiveWorldChat);
    pushes.On(ChatCommand::Guild, chat, &ChatService::ReceiveGuildChat);
    pushes.On(ChatCommand::GuildHistory, chat, &ChatService::ReceiveGuildChatHistory);
    // `ReceivePrivateChat` takes two arguments before the response, which the member overload of
    // `On` cannot supply, so they are bound here.
    pushes.On<PrivateChatResponse>(ChatCommand::Private,
                                   std::bind_front(&ChatService::ReceivePrivateChat, &chat, "", ""));
    pushes.On(ChatCommand::SystemNotice, chat, &ChatService::ReceiveSystemNotification);
    pushes.On<BroadcastJackpotResponse>(ChatCommand::JackpotPrize,
                                        std::bind_front(ReceiveJackpotBroadcast, std::ref(player)));
}

} // namespace

// The handlers refer to the session and to its guild, war and chat parts, so these must exist by
// now and outlive the handlers.
void RegisterCommands(PlayerSession& player)
{
    RegisterGamePushes(player);
    RegisterChatPushes(player);
}

} // namespace velmor
