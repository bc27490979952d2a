#pragma once

#include "state/requests/CashGate.h"
#include "state/requests/Reply.h"
#include "state/requests/RequestOf.h"

namespace velmor {

class PlayerSession;

/// Whether the loading overlay blocks input until the reply.
enum class SendMode { Loading, Plain };

/// Whether the sync data of a message reaches the `ClientModel`.
enum class ReplySync { Apply, Drop };

/// Sends requests, and treats every failed reply in one way before its sender hears of it.
class RequestDispatcher : public Owner {
public:
    static constexpr int StatusUpdateRequired = 230;
    static constexpr const char* UnknownServerError = "Unknown server error!";

    explicit RequestDispatcher(PlayerSession& session) : player(session) {}

    void Send(Request request, const Reply& reply, SendMode mode, ReplySync sync = ReplySync::Apply);
    void SendRequestWithLoading(Request request, const Reply& reply, ReplySync sync = ReplySync::Apply);
    void SendRequest(Request request, const Reply& reply, ReplySync sync = ReplySync::Apply);
    /// When the player cannot pay or does not confirm, nothing is sent and nobody is called back.
    void SendCashRequest(Request request, const CashCost& cost, const Reply& reply, SendMode mode = SendMode::Loading,
                         ReplySync sync = ReplySync::Apply);
    void CHAT_SendRequest(Request request, const Reply& reply, bool checkTimeout);

    /// A push goes straight to its receiver, whatever its status.
    Ref<MsgReceiveHandler> PushHandler(const Reply& receiver, ReplySync sync);

    /// Shows the overlay of a request that is on its way.
    void ShowWaiting();

private:
    using Response = Ref<MsgReceiveResponse>;

    Ref<MsgReceiveHandler> NewHandler(const Reply& reply, ReplySync sync, std::function<void(Response)> step);
    void ApplyGamePolicy(const Response& response, const Reply& reply, SendMode mode);
    void DeliverOrShowError(const Response& response, const Reply& reply);

    PlayerSession& player;
};

} // namespace velmor
