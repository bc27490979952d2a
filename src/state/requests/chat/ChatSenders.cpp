/*
 * Sends the chat login and the player's messages, and feeds the replies to the chat service. The
 * three kinds of message share SendLine, which checks the length, lets the service record the
 * reply and only then calls the screen back. They differ in their command, their fields and the
 * service method bound as receiver.
 */
#include "state/requests/chat/ChatSenders.h"

#include "base/Strings.h"
#include "data/VelmorSettings.h"
#include "framework/net/Session.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/Connection.h"
#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/account/ClientVersion.h"
#include "state/requests/chat/ChatResponses.h"
#include "state/requests/chat/ChatService.h"

namespace velmor {

namespace {

using LoginChatRequest = RequestOf<ChatCommand::Login>;
using WorldChatRequest = RequestOf<ChatCommand::World>;
using GuildChatRequest = RequestOf<ChatCommand::Guild>;
using PrivateChatRequest = RequestOf<ChatCommand::Private>;

// Response is named by no argument that fixes it except the callback, whose type therefore selects
// how the reply is decoded.
template <class Response, class Receive>
void SendLine(RequestDispatcher& requests, const std::string& message, Request request, Receive receive,
              Callback<const Response&> onResponse)
{
    // A character outside the basic plane takes two units: 64 such emoji make exactly 128 and are
    // sent, while a 65th makes 130 and stops the message.
    if (Utf16Length(message) > ChatSenders::MaxChatLength)
        return;
    auto echo = [receive, onResponse](const Response& reply) {
        // The service goes first, so a screen that redraws in its callback already finds the new
        // line in the history. Failed replies pass through here too, and the service's receivers
        // drop them.
        receive(reply);
        onResponse(reply);
    };
    requests.CHAT_SendRequest(std::move(request), Reply::Of<Response>(echo), true);
}

} // namespace

void ChatSenders::CHAT_Login()
{
    ChatService& chat = Player().Chat();
    // The channels are emptied before the request leaves, so the history in the reply is not mixed
    // with that of an earlier login.
    chat.SetupChat();
    auto fields = Fields(Player().Client().IndexModel().UserId(), VelmorSettings::DeviceID(),
                         Player().Network().NetSession().Value(), ClientVersion());
    // The service is captured by reference and has to outlive the pending reply.
    auto receive = [&chat](const FetchWChatHistoryResponse& reply) {
        if (reply.Success())
            chat.ReceiveWorldChatHistory(reply);
    };
    // Without its reply the session never gets the world's history: a time-out makes the link again, and logs in anew.
    Requests().CHAT_SendRequest(LoginChatRequest(std::move(fields)), Reply::Of<FetchWChatHistoryResponse>(receive),
                                true);
}

void ChatSenders::CHAT_SendWorld(const std::string& message, Callback<const WorldChatResponse&> onResponse)
{
    // Binds the receiver to this player's service, leaving the reply as its one open argument.
    auto receive = std::bind_front(&ChatService::ReceiveWorldChat, &Player().Chat());
    SendLine(Requests(), message, WorldChatRequest(Fields(message)), receive, onResponse);
}

void ChatSenders::CHAT_SendGuild(const std::string& message, Callback<const GuildChatResponse&> onResponse)
{
    auto receive = std::bind_front(&ChatService::ReceiveGuildChat, &Player().Chat());
    SendLine(Requests(), message, GuildChatRequest(Fields(message)), receive, onResponse);
}

void ChatSenders::CHAT_SendPrivate(const std::string& message, const std::string& userId, const std::string& userName,
                                   Callback<const PrivateChatResponse&> onResponse)
{
    // The partner's id and name are bound in front of the reply. Without them ReceivePrivateChat
    // would file the line under the record's sender instead of the partner.
    auto receive = std::bind_front(&ChatService::ReceivePrivateChat, &Player().Chat(), userId, userName);
    SendLine(Requests(), message, PrivateChatRequest(Fields(message, userId)), receive, onResponse);
}

} // namespace velmor
