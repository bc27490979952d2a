/*
 * Sends requests over the game and chat links and decides when each reply reaches its sender. The
 * handler made in `NewHandler` routes sync data to the client model and gives the decoded response
 * to a step, which may first hide the overlay, close the link or show an error. Game replies pass
 * through `ApplyGamePolicy`, chat replies go straight to `DeliverOrShowError`, and pushes skip
 * both.
 */
#include "state/requests/RequestDispatcher.h"

#include "data/text/TextData.h"
#include "engine/core/Log.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/NetUDPClient.h"
#include "state/PlayerSession.h"
#include "state/requests/Connection.h"
#include "state/requests/IDialogs.h"
#include "state/requests/IFlow.h"

namespace velmor {

namespace {

// An error "Room full" with status 7 becomes "Room full (7)".
std::string FailureText(const NetMessage& message)
{
    const std::string error = message.MsgError.empty() ? RequestDispatcher::UnknownServerError : message.MsgError;
    return Format("{0} ({1})", error, message.Status);
}

} // namespace

void RequestDispatcher::Send(Request request, const Reply& reply, SendMode mode, ReplySync sync)
{
    if (mode == SendMode::Loading)
        SendRequestWithLoading(std::move(request), reply, sync);
    else
        SendRequest(std::move(request), reply, sync);
}

void RequestDispatcher::SendRequestWithLoading(Request request, const Reply& reply, ReplySync sync)
{
    // The policy waits until the overlay is gone, so an error dialog does not open under it.
    auto step = [this, reply](Response response) {
        player.Dialogs().HideLoading(
            Owned([this, response, reply] { ApplyGamePolicy(response, reply, SendMode::Loading); }));
    };
    // Shown before sending, so that a reply's `HideLoading` cannot come first.
    ShowWaiting();
    player.Network().NetClient().SendRequest(std::move(request), NewHandler(reply, sync, step));
}

void RequestDispatcher::SendRequest(Request request, const Reply& reply, ReplySync sync)
{
    auto step = [this, reply](Response response) { ApplyGamePolicy(response, reply, SendMode::Plain); };
    player.Network().NetClient().SendRequest(std::move(request), NewHandler(reply, sync, step));
}

// The arguments are copied because approval may come long after this returns. Without approval
// nothing is sent and `reply` never runs, so a caller must not wait for it.
void RequestDispatcher::SendCashRequest(Request request, const CashCost& cost, const Reply& reply, SendMode mode,
                                        ReplySync sync)
{
    player.Cash().Approve(static_cast<Command>(request.cmd), cost,
                          Owned([=, this] { Send(request, reply, mode, sync); }));
}

void RequestDispatcher::CHAT_SendRequest(Request request, const Reply& reply, bool checkTimeout)
{
    auto step = [this, reply](Response response) { DeliverOrShowError(response, reply); };
    player.Network().NetChatClient().SendRequest(std::move(request), NewHandler(reply, ReplySync::Drop, step),
                                                 checkTimeout);
}

// A failed push reaches the receiver without a dialog, so a receiver that cares has to check
// `Success()` itself.
Ref<MsgReceiveHandler> RequestDispatcher::PushHandler(const Reply& receiver, ReplySync sync)
{
    return NewHandler(receiver, sync, [receiver](Response response) { receiver.Deliver(*response); });
}

void RequestDispatcher::ShowWaiting()
{
    // Without a link no reply would lift the overlay, and it would cover the offer to retry.
    if (!player.Network().NetClient().Disconnected())
        player.Dialogs().ShowLoading(TextData::getClientText(Text::PleaseWait), true, false);
}

Ref<MsgReceiveHandler> RequestDispatcher::NewHandler(const Reply& reply, ReplySync sync,
                                                     std::function<void(Response)> step)
{
    // Stays empty under `Drop`, and then no sync data reaches the model through this handler.
    OnSyncModel onSyncModel;
    // An element that fails costs only itself: the others still apply, and the reply still lifts its overlay.
    if (sync == ReplySync::Apply)
        onSyncModel =
            Owned([this](const MsgDecode& data) { Guarded("sync data", [&] { player.SyncClientModel(data); }); });
    Ref<MsgReceiveHandler> handler = reply.NewHandler(std::move(onSyncModel), Owned(std::move(step)));
    if (sync == ReplySync::Apply)
        handler->onSyncPayload = Owned([this](std::span<const uint8_t> element) {
            Guarded("sync data", [&] { player.SyncClientModel(element); });
        });
    return handler;
}

void RequestDispatcher::ApplyGamePolicy(const Response& response, const Reply& reply, SendMode mode)
{
    const NetMessage& message = response->NetMsg;
    if (!message.IsDisconnected) {
        DeliverOrShowError(response, reply);
        return;
    }
    NetTCPClient& client = player.Network().NetClient();
    const bool updateRequired = mode == SendMode::Plain && message.Status == StatusUpdateRequired;
    // Must come before `Disconnect`, so that the closing link leads to the update screen and not
    // to the retry offer.
    if (updateRequired)
        client.SetDisconnectedDelegate(Owned([this] { player.Flow().RequireClientUpdate(); }));
    client.Disconnect(FailureText(message));
    // Delivered without an error dialog; receivers can tell this case by `IsDisconnected`, as
    // `Connection::CheckSessionAgain` does. For a required update the reply is not delivered at
    // all.
    if (!updateRequired)
        reply.Deliver(*response);
}

void RequestDispatcher::DeliverOrShowError(const Response& response, const Reply& reply)
{
    if (response->Success()) {
        reply.Deliver(*response);
        return;
    }
    // The failed reply is delivered too, but only once the player confirms; the captured copies
    // keep it alive until then.
    player.Dialogs().ShowServerError(TextData::getClientText(Text::Notice), FailureText(response->NetMsg),
                                     Owned([response, reply] { reply.Deliver(*response); }));
}

} // namespace velmor
