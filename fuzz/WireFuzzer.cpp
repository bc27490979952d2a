#include "framework/net/MessageHandler.h"
#include "framework/net/NetworkReceiver.h"
#include "framework/sync/InstanceModel.h"
#include "framework/sync/SyncArrayObject.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncListInstance.h"
#include "framework/sync/SyncMapInt.h"
#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncMapSyncObject.h"

#include <algorithm>

namespace velmor {
namespace {

// Every kind of field and container, nesting as deep as the input does.
struct Node : InstanceModel {
    Node();

    Field<int> Id{this, 0};
    Field<int64_t> Amount{this, 1};
    Field<bool> Flag{this, 2};
    Field<std::string> Name{this, 3};
    Field<SyncArrayPrimive<int>> Ints{this, 4};
    Field<SyncArrayPrimive<int64_t>> Longs{this, 5};
    Field<SyncArrayPrimive<std::string>> Strings{this, 6};
    Field<SyncMapInt> Pairs{this, 7};
    Field<SyncMapPrimitive<int>> Numbers{this, 8};
    Field<SyncMapSyncObject<SyncArrayPrimive<int>>> Records{this, 9, UseSyncFlag};
    Field<SyncMapSyncObject<SyncMapInt>> Turns{this, 10};
    Field<SyncMapModel<Node>> ById{this, 11, UseSyncFlag};
    Field<SyncArrayObject<Node>> ByPosition{this, 12};
    Field<SyncListInstance<Node>> Listed{this, 13};
};

Node::Node() = default;

struct Root : SyncModel {
    Field<Node> Child{this, 0};
};

std::vector<MsgDecode> ReceiveInChunks(std::span<const uint8_t> bytes, size_t chunkSize)
{
    NetworkReceiver receiver;
    std::vector<MsgDecode> messages;
    for (size_t at = 0; at < bytes.size(); at += chunkSize)
        receiver.Receive(bytes.subspan(at, std::min(chunkSize, bytes.size() - at)), messages);
    return messages;
}

void Fuzz(std::span<const uint8_t> bytes)
{
    Root root;
    Owner owner;
    MessageHandler<MsgReceiveResponse> handler;
    handler.onSyncModel = owner.Owned([&](const MsgDecode& element) { root.NetSync(element); });
    for (const MsgDecode& message : ReceiveInChunks(bytes, 1 + bytes.size() % 17)) {
        handler.HandleMsgReceive(NetMessage(message));
        root.SetSyncFlag(SyncObject::FLAG_SYNC_RESET);
    }

    // The same bytes without frame and envelope, which most mutations would break.
    MsgDecode bare;
    bare.decode(bytes);
    root.Child().Sync(bare);
}

} // namespace
} // namespace velmor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmor::Fuzz({data, size});
    return 0;
}
