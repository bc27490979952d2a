#pragma once

#include "framework/net/codec/MsgDecode.h"

namespace velmor {

/// One message from a server, with its envelope read.
struct NetMessage {
    static constexpr int PROP_HEADER_SYNC_DATA = 120;
    static constexpr int PROP_HEADER_IS_ERR_TEXT = 121;
    static constexpr int PROP_HEADER_STATUS = 122;
    static constexpr int PROP_HEADER_IS_DISCONNECT = 123;
    /// Reserved: the client neither writes nor reads it.
    static constexpr int PROP_HEADER_IS_REQUEST = 124;
    static constexpr int PROP_HEADER_ID = 125;
    static constexpr int PROP_HEADER_SESSION = 126;
    static constexpr int PROP_HEADER_CMD = 127;

    /// A status or command too wide for an int: read short, it could pass for a success or for another command.
    static constexpr int STATUS_UNREADABLE_HEADER = -2;

    NetMessage() = default;
    explicit NetMessage(const MsgDecode& de);

    bool IsPush() const { return ResponseId <= 0; }

    int64_t ResponseId = -1;
    int MsgCmd = -1;
    int Status = -1;
    bool IsDisconnected = false;
    std::string MsgError;
    MsgDecode MsgData;
    /// Points into MsgData. Elements may be null.
    std::span<const MsgDecode* const> SyncData;
    /// The same elements still encoded, when MsgData was decoded leaving them so; an empty one is null.
    std::span<const std::span<const uint8_t>> SyncPayloads;
};

} // namespace velmor
