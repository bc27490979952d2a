#pragma once

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/requests/RequestDispatcher.h"

namespace velmor {

/// One of the model's caches. A member pointer, because a logout may replace the model before the reply is handled.
using ScriptCacheMember = ClientModel::ScriptCache ClientModel::*;

/// Hands over a cached script at once; otherwise sends the request and caches the script of its `Response`.
template <class Response>
void PullScript(PlayerSession& player, ScriptCacheMember cache, int scriptId, Request request,
                Callback<Ref<FightingScript>> onResponse, ReplySync sync)
{
    if (const auto cached = (player.Client().*cache).ValueOr(scriptId)) {
        onResponse(cached);
        return;
    }
    auto receive = [&player, cache, scriptId, onResponse](const Response& reply) {
        if (reply.Script)
            (player.Client().*cache).Set(scriptId, reply.Script);
        onResponse(reply.Script);
    };
    player.Requests().SendRequestWithLoading(std::move(request), Reply::Of<Response>(receive), sync);
}

} // namespace velmor
