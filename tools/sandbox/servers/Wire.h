#pragma once

#include "framework/net/codec/FBEncode.h"
#include "framework/net/transport/FileDescriptor.h"
#include "sandbox/world/Refusal.h"

#include <cstdint>

namespace velmor {
class MsgDecode;
}

namespace velmor::sandbox {

/// A socket that never blocks, bound to loopback. Port 0 takes a free one; `port` is set to the one bound.
/// Throws, naming the server, when the port cannot be had.
FileDescriptor BindLoopback(int socketType, uint16_t& port, const char* server);
[[noreturn]] void ThrowPortError(const char* server, uint16_t port, int error);

// Whole frames, ready to be written.
Bytes PushFrame(int command, FBEncode fields);
Bytes ReplyFrame(const MsgDecode& request, FBEncode fields);
Bytes RefusalFrame(const MsgDecode& request, const Refusal& refusal, FBEncode fields = {});

} // namespace velmor::sandbox
