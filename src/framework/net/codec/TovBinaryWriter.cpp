#include "framework/net/codec/TovBinaryWriter.h"

#include <algorithm>

namespace velmor {

void TovBinaryWriter::WriteByte(int64_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
}

void TovBinaryWriter::WriteBytes(std::span<const uint8_t> block)
{
    bytes.insert(bytes.end(), block.begin(), block.end());
}

void TovBinaryWriter::Reserve(size_t size)
{
    // An eighth more than asked for: what follows a large block, such as a reply's sync data and its frame's header,
    // then fits without moving the block. Room never written costs no memory in a large buffer.
    constexpr size_t HeadroomShare = 8;
    if (size > bytes.capacity())
        bytes.reserve(std::max(size + size / HeadroomShare, 2 * bytes.capacity()));
}

void TovBinaryWriter::WriteInt16BE(int16_t value)
{
    WriteUnsignedBE(static_cast<uint16_t>(value), sizeof value);
}

void TovBinaryWriter::WriteInt32BE(int32_t value)
{
    WriteUnsignedBE(static_cast<uint32_t>(value), sizeof value);
}

void TovBinaryWriter::WriteUnsignedBE(uint64_t value, size_t byteCount)
{
    while (byteCount-- > 0)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * byteCount)));
}

} // namespace velmor
