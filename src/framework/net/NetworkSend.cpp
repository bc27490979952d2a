#include "framework/net/NetworkSend.h"

namespace velmor {

Bytes NetworkSend::CreateSendBytes(std::span<const uint8_t> payload)
{
    const size_t length = payload.size();
    const uint8_t lengthType = length <= 0xFF ? 1 : length <= 0xFFFF ? 2 : length <= 0xFFFFFF ? 3 : 4;
    TovBinaryWriter frame;
    frame.WriteByte(lengthType);
    frame.WriteUnsignedBE(length, lengthType);
    frame.WriteBytes(payload);
    return frame.Data();
}

} // namespace velmor
