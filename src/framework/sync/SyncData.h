#pragma once

#include "framework/net/codec/FBEncode.h"
#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncModel.h"

/// The server's side of syncing, for the sandbox and for tests. Add the fields to what these return.
namespace velmor {

/// A root element for the child with this key.
inline FBEncode SyncElement(int childKey)
{
    return FBEncode().addInt(SyncModel::PROP_SYNC_KEY, childKey);
}

/// One payload for a SyncMapModel.
inline FBEncode MapElement(int id, SyncMapHeader::State state = SyncMapHeader::ADD)
{
    return FBEncode().addInt(SyncMapHeader::PROP_HEADER_ID, id).addInt(SyncMapHeader::PROP_HEADER_SYNC_STATE, state);
}

} // namespace velmor
