#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmor {

/// Reads big-endian numbers from bytes that it does not own. A read past the end throws std::out_of_range.
class TovBinaryReader {
public:
    explicit TovBinaryReader(std::span<const uint8_t> bytes) : TovBinaryReader(bytes, bytes.data() + bytes.size()) {}
    /// The bytes up to `readableEnd` may be loaded, though none past the end of `bytes` is read.
    TovBinaryReader(std::span<const uint8_t> bytes, const uint8_t* readableEnd)
        : position(bytes.data()), end(bytes.data() + bytes.size()), readable(readableEnd)
    {
    }

    size_t available() const { return static_cast<size_t>(end - position); }

    uint8_t ReadByte()
    {
        if (position == end)
            ThrowEndOfData();
        return *position++;
    }

    /// For readers that check `available()` themselves first.
    const uint8_t* Position() const { return position; }
    const uint8_t* End() const { return end; }
    const uint8_t* ReadableEnd() const { return readable; }
    void Skip(size_t count) { position += count; }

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
    const uint8_t* readable;
};

} // namespace velmor
