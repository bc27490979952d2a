#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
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

    /// Room for at least this many bytes in all, so that the writes to come move nothing. Like appending, it at least
    /// doubles the room when it grows it, and it leaves some room over.
    void Reserve(size_t size);

    const Bytes& Data() const { return bytes; }
    /// The buffer itself, leaving this writer empty.
    Bytes Take() { return std::move(bytes); }

private:
    Bytes bytes;
};

} // namespace velmor
