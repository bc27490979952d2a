/*
 * Keeps a copy of the message, then lets the derived response decode from it.
 */
#include "framework/net/MsgReceiveResponse.h"

namespace velmor {

MsgReceiveResponse::~MsgReceiveResponse() = default;

void MsgReceiveResponse::Init(const NetMessage& netMsg)
{
    NetMsg = netMsg;
    DecodeMsg(NetMsg.MsgData);
}

void MsgReceiveResponse::DecodeMsg(const MsgDecode&) {}

} // namespace velmor
