#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/net/MsgReceiveResponse.h"

namespace velmor {

/// Takes a sync element's bytes, to sync the models straight from them.
using OnSyncPayload = Callback<std::span<const uint8_t>>;

/// Takes a reply or a push, on the main thread.
class MsgReceiveHandler {
public:
    virtual ~MsgReceiveHandler() = default;
    virtual Ref<MsgReceiveResponse> HandleMsgReceive(const NetMessage& netMessage) = 0;

    /// Used for sync elements left encoded, when set; otherwise they are decoded for the handler's own sync.
    OnSyncPayload onSyncPayload;
};

using OnSyncModel = Callback<const MsgDecode&>;

template <class T>
using OnHandleMsg = Callback<Ref<T>>;

/// Brings the models up to date, then decodes the response T and hands it over. Either callback may be empty.
template <class T>
class MessageHandler : public MsgReceiveHandler {
public:
    Ref<MsgReceiveResponse> HandleMsgReceive(const NetMessage& netMessage) override
    {
        for (const MsgDecode* element : netMessage.SyncData) {
            if (element)
                onSyncModel(*element);
        }
        for (const std::span<const uint8_t> element : netMessage.SyncPayloads) {
            if (element.empty())
                continue;
            if (this->onSyncPayload) {
                this->onSyncPayload(element);
            } else {
                // At the depth the element has inside its message.
                MsgDecode decoded;
                decoded.decode(element, 1);
                onSyncModel(decoded);
            }
        }
        auto response = MakeRef<T>();
        response->Init(netMessage);
        onHandleMsg(response);
        return response;
    }

    OnSyncModel onSyncModel;
    OnHandleMsg<T> onHandleMsg;
};

} // namespace velmor
