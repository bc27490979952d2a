#pragma once

#include "framework/net/NetMessage.h"

namespace velmor {

/// The base of every response. It also serves as it is for replies without fields of their own.
class MsgReceiveResponse {
public:
    virtual ~MsgReceiveResponse();

    void Init(const NetMessage& netMsg);
    bool Success() const { return NetMsg.Status == 0; }

    NetMessage NetMsg;

protected:
    /// Also runs for a failed reply.
    virtual void DecodeMsg(const MsgDecode& de);
};

} // namespace velmor
