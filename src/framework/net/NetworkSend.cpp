#include "framework/net/NetworkSend.h"

namespace velmor::NetworkSend {

namespace {

Bytes HeaderOf(size_t length)
{
    const uint8_t lengthType = length <= 0xFF ? 1 : length <= 0xFFFF ? 2 : length <= 0xFFFFFF ? 3 : 4;
    TovBinaryWriter header;
    header.WriteByte(lengthType);
    header.WriteUnsignedBE(length, lengthType);
    return header.Take();
}

} // namespace

Bytes CreateSendBytes(std::span<const uint8_t> payload)
{
    Bytes frame = HeaderOf(payload.size());
    frame.reserve(frame.size() + payload.size());
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes CreateSendBytes(Bytes&& payload)
{
    const Bytes header = HeaderOf(payload.size());
    // A large payload is framed where it lies, when its buffer has room for the header.
    if (payload.capacity() - payload.size() < header.size())
        return CreateSendBytes(std::span<const uint8_t>(payload));
    payload.insert(payload.begin(), header.begin(), header.end());
    return std::move(payload);
}

} // namespace velmor::NetworkSend
