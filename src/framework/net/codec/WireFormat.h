#pragma once

#include "framework/net/codec/TovBinaryReader.h"

#include <cstdint>
#include <stdexcept>

/// A payload is a run of fields: [varint key][type byte][value]. docs/protocol.md has the details.
namespace velmor {

enum class WireType : uint8_t {
    Bool = 0,
    Int = 1,
    NegativeInt = 2,
    Long = 3,
    NegativeLong = 4,
    Float = 5,
    Double = 6,
    String = 7,
    Object = 8,
    ShortArray = 9,
    IntArray = 10,
    LongArray = 11,
    FloatArray = 12,
    DoubleArray = 13,
    StringArray = 14,
    ObjectArray = 15,
    IntMap = 17,
    IntArrayMap = 18,
    LongArrayMap = 19,
    KeyOnly = 255,
};

inline constexpr unsigned VarIntBits = 7;
inline constexpr uint8_t VarIntMask = 0x7F;
inline constexpr uint8_t VarIntContinues = 0x80;

constexpr int32_t encodeZigZag32(int32_t n)
{
    return (n << 1) ^ (n >> 31);
}

constexpr int64_t encodeZigZag64(int64_t n)
{
    return (n << 1) ^ (n >> 63);
}

constexpr int32_t decodeZigZag32(int32_t n)
{
    return static_cast<int32_t>(static_cast<uint32_t>(n) >> 1) ^ -(n & 1);
}

constexpr int64_t decodeZigZag64(int64_t n)
{
    return static_cast<int64_t>(static_cast<uint64_t>(n) >> 1) ^ -(n & 1);
}

template <class Unsigned>
inline Unsigned ReadVariableWidth(TovBinaryReader& reader, const char* tooLong)
{
    Unsigned value = 0;
#pragma GCC unroll 10
    for (unsigned shift = 0; shift < 8 * sizeof(Unsigned); shift += VarIntBits) {
        const uint8_t byte = reader.ReadByte();
        value |= static_cast<Unsigned>(byte & VarIntMask) << shift;
        if (byte < VarIntContinues)
            return value;
    }
    throw std::invalid_argument(tooLong);
}

inline int32_t readVarInt(TovBinaryReader& reader)
{
    return static_cast<int32_t>(ReadVariableWidth<uint32_t>(reader, "Malformed VarInt"));
}

inline int64_t readVarLong(TovBinaryReader& reader)
{
    return static_cast<int64_t>(ReadVariableWidth<uint64_t>(reader, "Malformed VarLong"));
}

} // namespace velmor
