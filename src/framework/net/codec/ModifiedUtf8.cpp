#include "framework/net/codec/ModifiedUtf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

namespace velmor {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateRange = 0x400;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit)
{
    return unit - HighSurrogates < SurrogateRange;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit - LowSurrogates < SurrogateRange;
}

bool IsContinuation(uint8_t byte)
{
    return (byte & 0xC0) == 0x80;
}

size_t GroupSize(char32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < FirstSupplementary ? 3 : 4;
}

// The number of bytes in the group that a byte of 0x80 or more starts; 1 when it starts none.
size_t GroupSizeOfLead(uint8_t lead)
{
    return static_cast<size_t>(std::countl_one(lead));
}

/// The length of the run of ASCII at the start, read 32 and then eight bytes at a time: names and most texts are
/// nothing else. With `stopAtZero` the run ends before U+0000 as well.
size_t AsciiRun(std::span<const uint8_t> bytes, bool stopAtZero)
{
    constexpr uint64_t HighBits = 0x8080808080808080, LowBits = 0x0101010101010101;
    // Whether any of these words holds a byte outside the run: a high bit, or a zero (a borrow into its high bit).
    const auto leavesRun = [stopAtZero](const uint8_t* at, size_t words) {
        uint64_t any = 0, zeros = 0;
        for (size_t i = 0; i < words; ++i) {
            uint64_t word;
            std::memcpy(&word, at + i * sizeof word, sizeof word);
            any |= word;
            zeros |= (word - LowBits) & ~word;
        }
        return ((any | (stopAtZero ? zeros : 0)) & HighBits) != 0;
    };
    constexpr size_t WordsAtATime = 4, Block = WordsAtATime * sizeof(uint64_t);
    size_t at = 0;
    while (at + Block <= bytes.size() && !leavesRun(bytes.data() + at, WordsAtATime))
        at += Block;
    while (at + sizeof(uint64_t) <= bytes.size() && !leavesRun(bytes.data() + at, 1))
        at += sizeof(uint64_t);
    while (at < bytes.size() && bytes[at] < 0x80 && !(stopAtZero && bytes[at] == 0))
        ++at;
    return at;
}

template <class Output>
Output WriteGroup(char32_t code, size_t size, Output out)
{
    const unsigned leadMark = size == 1 ? 0 : 0xFF00u >> size;
    *out++ = static_cast<uint8_t>(leadMark | code >> (6 * --size));
    while (size > 0)
        *out++ = static_cast<uint8_t>(0x80 | (code >> (6 * --size) & 0x3F));
    return out;
}

char32_t ReadGroup(std::span<const uint8_t> group)
{
    char32_t code = group[0] & (0x7Fu >> group.size());
    for (const uint8_t byte : group.subspan(1))
        code = code << 6 | (byte & 0x3Fu);
    return code;
}

char32_t NextCodePoint(std::span<const uint8_t> text, size_t& at)
{
    const auto rest = text.subspan(at++);
    if (rest[0] < 0x80)
        return rest[0];
    const size_t size = GroupSizeOfLead(rest[0]);
    if (size < 2 || size > 4 || size > rest.size() || !std::ranges::all_of(rest.subspan(1, size - 1), IsContinuation))
        return Replacement;
    at += size - 1;
    const char32_t code = ReadGroup(rest.first(size));
    const bool valid =
        GroupSize(code) == size && code <= LastCodePoint && !IsHighSurrogate(code) && !IsLowSurrogate(code);
    return valid ? code : Replacement;
}

[[noreturn]] void ThrowMalformed(size_t at)
{
    throw std::invalid_argument("malformed input around byte " + std::to_string(at));
}

char32_t NextUnit(std::span<const uint8_t> wire, size_t& at)
{
    if (wire[at] < 0x80)
        return wire[at++];
    const size_t size = GroupSizeOfLead(wire[at]);
    if (size != 2 && size != 3)
        ThrowMalformed(at);
    if (size > wire.size() - at)
        throw std::invalid_argument("malformed input: partial character at end");
    const auto group = wire.subspan(at, size);
    if (!std::ranges::all_of(group.subspan(1), IsContinuation))
        ThrowMalformed(at + 2);
    at += size;
    return ReadGroup(group);
}

char32_t NextJoinedUnits(std::span<const uint8_t> wire, size_t& at)
{
    const char32_t unit = NextUnit(wire, at);
    if (IsHighSurrogate(unit) && at < wire.size()) {
        size_t next = at;
        if (const char32_t low = NextUnit(wire, next); IsLowSurrogate(low)) {
            at = next;
            return FirstSupplementary + (unit - HighSurrogates) * SurrogateRange + (low - LowSurrogates);
        }
    }
    return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? Replacement : unit;
}

} // namespace

bool IsWireAscii(std::string_view text)
{
    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return AsciiRun(bytes, true) == bytes.size();
}

Bytes ToModifiedUtf8(std::string_view text)
{
    Bytes wire;
    wire.reserve(text.size());
    const auto writeUnit = [&](char32_t unit) {
        WriteGroup(unit, unit == 0 ? 2 : GroupSize(unit), std::back_inserter(wire));
    };

    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (size_t at = 0; at < bytes.size();) {
        // Runs of plain ASCII, most of any text, go across as they stand; only U+0000 and the rest are rewritten.
        const auto rest = bytes.subspan(at);
        const size_t plain = AsciiRun(rest, true);
        wire.insert(wire.end(), rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(plain));
        at += plain;
        if (at == bytes.size())
            break;
        const char32_t code = NextCodePoint(bytes, at);
        if (code < FirstSupplementary) {
            writeUnit(code);
        } else {
            writeUnit(HighSurrogates + (code - FirstSupplementary) / SurrogateRange);
            writeUnit(LowSurrogates + (code - FirstSupplementary) % SurrogateRange);
        }
    }
    return wire;
}

std::string_view FromModifiedUtf8(std::span<const uint8_t> wire, char* out)
{
    // Names and most texts are plain ASCII, which is copied as it stands.
    const size_t plain = AsciiRun(wire, false);
    char* end = std::copy_n(reinterpret_cast<const char*>(wire.data()), plain, out);
    for (size_t at = plain; at < wire.size();) {
        if (wire[at] < 0x80) {
            *end++ = static_cast<char>(wire[at++]);
        } else {
            const char32_t code = NextJoinedUnits(wire, at);
            end = WriteGroup(code, GroupSize(code), end);
        }
    }
    return {out, end};
}

} // namespace velmor
