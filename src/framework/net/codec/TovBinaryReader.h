#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmor {

/// Reads big-endian numbers from bytes that it does not own. A read past the end throws std::out_of_range.
class TovBinaryReader {
public:
    explicit TovBinaryReader(std::span<const uint8_t> bytes) : position(bytes.data()), end(bytes.data() + bytes.size())
    {
    }

    size_t available() const { return static_cast<size_t>(end - position); }

    uint8_t ReadByte()
    {
        if (position == end)
            ThrowEndOfData();
        return *position++;
    }

    std::span<const uint8_t> ReadBytes(size_t count)
    {
        if (count > available())
            ThrowEndOfData();
        position += count;
        return {position - count, count};
    }

    int16_t ReadInt16BE();
    int32_t ReadInt32BE();
    float ReadFloatBE();
    double ReadDoubleBE();
    /// An unsigned number of up to eight bytes.
    uint64_t ReadUnsignedBE(size_t byteCount);

private:
    [[noreturn]] static void ThrowEndOfData();

    const uint8_t* position;
    const uint8_t* end;
};

} // namespace velmor
