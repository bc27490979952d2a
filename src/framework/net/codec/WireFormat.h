#pragma once

#include "framework/net/codec/TovBinaryReader.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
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

/// What a field of each primitive type counts against an object's limit on primitives.
constexpr size_t primitiveWidth(WireType type)
{
    switch (type) {
    case WireType::Bool:
        return 1;
    case WireType::Int:
    case WireType::NegativeInt:
    case WireType::Float:
        return 4;
    default:
        return 8;
    }
}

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

/// How an int array's numbers become ints, named so that a run of them can be read in blocks.
struct ZigZagInt32 {
    constexpr int32_t operator()(uint32_t n) const { return decodeZigZag32(static_cast<int32_t>(n)); }
};

template <class Unsigned>
inline constexpr size_t MaxVariableWidthBytes = (8 * sizeof(Unsigned) + VarIntBits - 1) / VarIntBits;

template <class Unsigned>
[[gnu::noinline]] Unsigned ReadVariableWidthByBytes(TovBinaryReader& reader, const char* tooLong)
{
    Unsigned value = 0;
    for (unsigned shift = 0; shift < 8 * sizeof(Unsigned); shift += VarIntBits) {
        const uint8_t byte = reader.ReadByte();
        value |= static_cast<Unsigned>(byte & VarIntMask) << shift;
        if (byte < VarIntContinues)
            return value;
    }
    throw std::invalid_argument(tooLong);
}

// Seven bits from each of eight bytes, the byte at the lowest address first.
constexpr uint64_t JoinVarIntGroups(uint64_t bytes)
{
    return (bytes & 0x7F) | (bytes >> 1 & 0x7F << 7) | (bytes >> 2 & 0x7F << 14) | (bytes >> 3 & 0x7F << 21) |
           (bytes >> 4 & uint64_t{0x7F} << 28) | (bytes >> 5 & uint64_t{0x7F} << 35) |
           (bytes >> 6 & uint64_t{0x7F} << 42) | (bytes >> 7 & uint64_t{0x7F} << 49);
}

// At least eight bytes must be left at `at`. Empty for a number too long for the width; `at` is then unchanged.
// One and two bytes are the usual lengths and are tested first; longer numbers are read from one word without a
// branch for each byte.
template <class Unsigned>
[[gnu::always_inline]] inline bool ReadVarIntFromWord(const uint8_t*& at, Unsigned& value)
{
    constexpr size_t longest = MaxVariableWidthBytes<Unsigned>;
    if (at[0] < VarIntContinues) {
        value = at[0];
        at += 1;
        return true;
    }
    if (at[1] < VarIntContinues) {
        value = static_cast<Unsigned>((at[0] & VarIntMask) | at[1] << VarIntBits);
        at += 2;
        return true;
    }
    if constexpr (std::endian::native != std::endian::little)
        return false;
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    const uint64_t lastBytes = ~word & 0x8080808080808080;
    const size_t length = static_cast<size_t>(std::countr_zero(lastBytes) + 1) / 8;
    if (lastBytes == 0 || length > longest)
        return false;
    value = static_cast<Unsigned>(JoinVarIntGroups(word & (lastBytes ^ (lastBytes - 1))));
    at += length;
    return true;
}

// Words may be loaded past the end of an object, but never past its payload: a number must still end inside it.
template <class Unsigned>
[[gnu::always_inline]] inline Unsigned ReadVariableWidth(TovBinaryReader& reader, const char* tooLong)
{
    const uint8_t* at = reader.Position();
    if (reader.ReadableEnd() - at >= static_cast<ptrdiff_t>(sizeof(uint64_t))) [[likely]] {
        Unsigned value;
        if (ReadVarIntFromWord(at, value) && at <= reader.End()) [[likely]] {
            reader.Skip(static_cast<size_t>(at - reader.Position()));
            return value;
        }
    }
    return ReadVariableWidthByBytes<Unsigned>(reader, tooLong);
}

inline constexpr size_t NumbersPerWord = 4;

// The numbers whose last bits are given, when one has three bytes or more; rare, so kept out of the usual path.
// False, having stored nothing, when one is too long for the width.
template <class Unsigned, size_t Count, class T, class Convert>
[[gnu::noinline]] bool StoreLongVarInts(uint64_t word, const unsigned (&lastBits)[Count], T* out, Convert convert)
{
    unsigned firstBit = 0;
    for (const unsigned last : lastBits) {
        if (last + 1 - firstBit > 8 * MaxVariableWidthBytes<Unsigned>)
            return false;
        firstBit = last + 1;
    }
    firstBit = 0;
    for (size_t i = 0; i < Count; ++i) {
        const unsigned width = lastBits[i] + 1 - firstBit;
        // A number alone in its word may fill all of it.
        const uint64_t groups = word >> firstBit & ~uint64_t{0} >> (64 - width);
        std::construct_at(out + i, convert(static_cast<Unsigned>(JoinVarIntGroups(groups))));
        firstBit = lastBits[i] + 1;
    }
    return true;
}

// `Count` numbers from the word at `at`, when all end within it and inside the object; null otherwise. Most numbers in
// arrays take one or two bytes, whose lengths vary too much for a branch on each to be foreseen: here the ends of all
// of them are found in the word at once.
template <class Unsigned, size_t Count, class T, class Convert>
[[gnu::always_inline]] inline const uint8_t* ReadVarIntsFromWord(const uint8_t* at, const uint8_t* end, T* out,
                                                                 Convert convert)
{
    static_assert(Count >= 1 && Count <= NumbersPerWord);
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    uint64_t stops = ~word & 0x8080808080808080;
    // With the lowest stops but one cleared, a stop is still left when the word holds them all.
    uint64_t lastStop = stops;
#pragma GCC unroll 4
    for (size_t i = 1; i < Count; ++i)
        lastStop &= lastStop - 1;
    if (lastStop == 0)
        return nullptr;
    unsigned lastBits[Count];
#pragma GCC unroll 4
    for (unsigned& last : lastBits) {
        last = static_cast<unsigned>(std::countr_zero(stops));
        stops &= stops - 1;
    }
    const uint8_t* const next = at + (lastBits[Count - 1] + 1) / 8;
    if (next > end)
        return nullptr;
    // A number of three bytes or more has two continuing bytes in a row.
    const uint64_t continuing = word & 0x8080808080808080;
    const uint64_t read = (uint64_t{2} << lastBits[Count - 1]) - 1;
    if ((continuing & continuing << 8 & read) != 0) [[unlikely]]
        return StoreLongVarInts<Unsigned>(word, lastBits, out, convert) ? next : nullptr;
    // A number of one byte has no continuing bit, and so takes nothing from the byte after it.
    unsigned firstBit = 0;
#pragma GCC unroll 4
    for (size_t i = 0; i < Count; ++i) {
        const uint64_t groups = word >> firstBit;
        const uint64_t second = groups >> 1 & uint64_t{VarIntMask} << VarIntBits & -(groups >> VarIntBits & 1);
        std::construct_at(out + i, convert(static_cast<Unsigned>((groups & VarIntMask) | second)));
        firstBit = lastBits[i] + 1;
    }
    return next;
}

// The last one to three numbers of a run, as one word like the others.
template <class Unsigned, class T, class Convert>
[[gnu::always_inline]] inline const uint8_t* ReadLastVarInts(size_t left, const uint8_t* at, const uint8_t* end, T* out,
                                                             Convert convert)
{
    switch (left) {
    case 1:
        return ReadVarIntsFromWord<Unsigned, 1>(at, end, out, convert);
    case 2:
        return ReadVarIntsFromWord<Unsigned, 2>(at, end, out, convert);
    case 3:
        return ReadVarIntsFromWord<Unsigned, 3>(at, end, out, convert);
    default:
        return nullptr;
    }
}

/// Reads up to `wanted` zigzagged ints of one or two bytes, eight bytes at a time, where the processor can shuffle
/// bytes; the count of them, with `at` moved past them. Eight ints are written at a time, so it reads only while eight
/// more are wanted, and leaves the rest to be read one by one, as it does from the first longer number on, or where
/// the numbers would end past `end` or sixteen bytes can no longer be loaded.
size_t ReadShortZigZagInts(const uint8_t*& at, const uint8_t* end, const uint8_t* readable, size_t wanted,
                           int32_t* out);

/// Reads `count` numbers into `out`, each converted. The place is kept in a register.
template <class Unsigned, class T, class Convert>
inline void ReadVarIntRun(TovBinaryReader& reader, size_t count, T* out, Convert convert, const char* tooLong)
{
    const uint8_t* const first = reader.Position();
    const uint8_t* const end = reader.End();
    const uint8_t* const readable = reader.ReadableEnd();
    const uint8_t* at = first;
    size_t done = 0;
    const auto wordLeft = [&] { return readable - at >= static_cast<ptrdiff_t>(sizeof(uint64_t)); };
    if constexpr (std::same_as<T, int32_t> && std::same_as<Convert, ZigZagInt32>) {
        done = ReadShortZigZagInts(at, end, readable, count, out);
    }
    while (count - done >= NumbersPerWord && wordLeft()) {
        const uint8_t* const next = ReadVarIntsFromWord<Unsigned, NumbersPerWord>(at, end, out + done, convert);
        if (!next) [[unlikely]]
            break;
        at = next;
        done += NumbersPerWord;
    }
    if (count - done < NumbersPerWord && done < count && wordLeft()) {
        if (const uint8_t* const next = ReadLastVarInts<Unsigned>(count - done, at, end, out + done, convert)) {
            at = next;
            done = count;
        }
    }
    Unsigned value;
    while (done < count && wordLeft()) {
        const uint8_t* const start = at;
        if (!ReadVarIntFromWord(at, value) || at > end) [[unlikely]] {
            at = start;
            break;
        }
        std::construct_at(out + done++, convert(value));
    }
    reader.Skip(static_cast<size_t>(at - first));
    for (; done < count; ++done)
        std::construct_at(out + done, convert(ReadVariableWidthByBytes<Unsigned>(reader, tooLong)));
}

[[gnu::always_inline]] inline int32_t readVarInt(TovBinaryReader& reader)
{
    return static_cast<int32_t>(ReadVariableWidth<uint32_t>(reader, "Malformed VarInt"));
}

[[gnu::always_inline]] inline int64_t readVarLong(TovBinaryReader& reader)
{
    return static_cast<int64_t>(ReadVariableWidth<uint64_t>(reader, "Malformed VarLong"));
}

// Every element takes at least a byte, which bounds what a forged count can make us allocate.
inline size_t readCount(TovBinaryReader& reader)
{
    const int32_t declared = readVarInt(reader);
    const auto count = static_cast<size_t>(declared < 0 ? 0 : declared);
    if (count > reader.available())
        throw std::out_of_range("Count exceeds the data");
    return count;
}

} // namespace velmor
