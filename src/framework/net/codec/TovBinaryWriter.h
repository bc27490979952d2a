#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmor {

using Bytes = std::vector<uint8_t>;

/// Appends big-endian numbers to a buffer of its own.
class TovBinaryWriter {
public:
    /// Writes the low eight bits.
    void WriteByte(int64_t value);
    void WriteBytes(std::span<const uint8_t> block);
    void WriteInt16BE(int16_t value);
    void WriteInt32BE(int32_t value);
    /// Writes the low `byteCount` bytes, eight at the most.
    void WriteUnsignedBE(uint64_t value, size_t byteCount);

    const Bytes& Data() const { return bytes; }

private:
    Bytes bytes;
};

} // namespace velmor
