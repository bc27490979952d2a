#pragma once

#include "framework/net/MessageHandler.h"

namespace velmor {

/// Which response class a message is decoded into, and who gets it. A sender's callback converts to one.
class Reply {
public:
    using Step = OwnedFunction<std::function<void(Ref<MsgReceiveResponse>)>>;

    /// Reports only whether the request succeeded.
    Reply(Callback<bool> onResponse);

    template <class Response>
    Reply(Callback<const Response&> onResponse) : Reply(Of<Response>(std::move(onResponse)))
    {
    }

    /// `receive(const Response&)` may capture the session and its parts: it never outlives them.
    template <class Response, class Receive>
    static Reply Of(Receive receive)
    {
        return Reply(&MakeHandler<Response>, [receive](const MsgReceiveResponse& response) {
            receive(static_cast<const Response&>(response));
        });
    }

    /// Lets `receive` update the session's state, then reports whether the request succeeded.
    template <class Response, class Receive>
    static Reply After(Receive receive, Callback<bool> onResponse)
    {
        return Of<Response>([receive, onResponse](const Response& response) {
            receive(response);
            onResponse(response.Success());
        });
    }

    /// The handler gives the decoded response to `step`, which decides when to `Deliver` it.
    Ref<MsgReceiveHandler> NewHandler(OnSyncModel onSyncModel, Step step) const;
    void Deliver(const MsgReceiveResponse& response) const { receiver(response); }

private:
    using HandlerFactory = Ref<MsgReceiveHandler> (*)(OnSyncModel, Step);
    using Receiver = std::function<void(const MsgReceiveResponse&)>;

    Reply(HandlerFactory factory, Receiver receive);

    template <class Response>
    static Ref<MsgReceiveHandler> MakeHandler(OnSyncModel onSyncModel, Step step)
    {
        auto handler = MakeRef<MessageHandler<Response>>();
        handler->onSyncModel = std::move(onSyncModel);
        handler->onHandleMsg = std::move(step);
        return handler;
    }

    HandlerFactory makeHandler;
    Receiver receiver;
};

} // namespace velmor
