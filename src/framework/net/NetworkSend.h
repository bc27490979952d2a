#pragma once

#include "framework/net/codec/TovBinaryWriter.h"

namespace velmor::NetworkSend {

/// The frame for a payload: [size of the length, 1 to 4][length, big-endian][payload].
Bytes CreateSendBytes(std::span<const uint8_t> payload);
/// The same, made in the payload's own buffer where it has room.
Bytes CreateSendBytes(Bytes&& payload);

} // namespace velmor::NetworkSend
