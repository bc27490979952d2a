#include "framework/net/codec/FBEncode.h"

#include "framework/net/codec/ModifiedUtf8.h"
#include "framework/net/codec/WireFormat.h"

#include <algorithm>

namespace velmor {

template <class T, class Write>
void FBEncode::writeList(const std::vector<T>& elements, Write write)
{
    writeUnsigned(elements.size());
    for (const T& element : elements)
        write(element);
}

FBEncode& FBEncode::addBoolean(int key, bool value)
{
    writeKey(key, WireType::Bool);
    writer.WriteByte(value ? 1 : 0);
    return *this;
}

FBEncode& FBEncode::addInt(int key, int value)
{
    writeKey(key, value < 0 ? WireType::NegativeInt : WireType::Int);
    writeVarInt(value < 0 ? encodeZigZag32(value) : value);
    return *this;
}

FBEncode& FBEncode::addLong(int key, int64_t value)
{
    writeKey(key, value < 0 ? WireType::NegativeLong : WireType::Long);
    writeVarLong(value < 0 ? encodeZigZag64(value) : value);
    return *this;
}

FBEncode& FBEncode::addString(int key, std::string_view value)
{
    writeKey(key, WireType::String);
    writeStringUTF8(value);
    return *this;
}

FBEncode& FBEncode::addArrayInt(int key, const std::vector<int>& values)
{
    writeKey(key, WireType::IntArray);
    writeList(values, [this](int value) { writeVarInt(encodeZigZag32(value)); });
    return *this;
}

FBEncode& FBEncode::addArrayString(int key, const std::vector<std::string>& values)
{
    writeKey(key, WireType::StringArray);
    writeList(values, [this](const std::string& value) { writeStringUTF8(value); });
    return *this;
}

FBEncode& FBEncode::addArrayLong(int key, const std::vector<int64_t>& values)
{
    writeKey(key, WireType::LongArray);
    writeList(values, [this](int64_t value) { writeUnsigned(static_cast<uint64_t>(encodeZigZag64(value))); });
    return *this;
}

FBEncode& FBEncode::addObject(int key, const FBEncode& value)
{
    writeKey(key, WireType::Object);
    writeBlock(value.toByteArray());
    return *this;
}

FBEncode& FBEncode::addArrayObject(int key, const std::vector<FBEncode>& values)
{
    writeKey(key, WireType::ObjectArray);
    // A reply's list of large objects is copied once, into a buffer made large enough at the start.
    size_t size = writer.Data().size() + LongestLength;
    for (const FBEncode& value : values)
        size += LongestLength + value.toByteArray().size();
    writer.Reserve(size);
    writeList(values, [this](const FBEncode& value) { writeBlock(value.toByteArray()); });
    return *this;
}

FBEncode& FBEncode::addMapInt(int key, const Entries<int>& entries)
{
    writeKey(key, WireType::IntMap);
    writeList(entries, [this](const auto& entry) {
        writeVarInt(entry.first);
        writeVarInt(entry.second);
    });
    return *this;
}

FBEncode& FBEncode::addMapArrayInt(int key, const Entries<std::vector<int>>& entries)
{
    writeKey(key, WireType::IntArrayMap);
    writeList(entries, [this](const auto& entry) {
        writeVarInt(entry.first);
        writeList(entry.second, [this](int value) { writeVarInt(value); });
    });
    return *this;
}

FBEncode& FBEncode::addMapArrayLong(int key, const Entries<std::vector<int64_t>>& entries)
{
    writeKey(key, WireType::LongArrayMap);
    writeList(entries, [this](const auto& entry) {
        writeVarInt(entry.first);
        writeList(entry.second, [this](int64_t value) { writeUnsigned(static_cast<uint64_t>(value)); });
    });
    return *this;
}

void FBEncode::checkKey(int key)
{
    if (key < 0)
        throw std::invalid_argument("Not support negative key: " + std::to_string(key));
    if (std::ranges::find(keys, key) != keys.end())
        throw std::invalid_argument("Duplicate key: " + std::to_string(key));
    keys.push_back(key);
}

void FBEncode::writeKey(int key, WireType type)
{
    checkKey(key);
    writeVarInt(key);
    writer.WriteByte(static_cast<uint8_t>(type));
}

void FBEncode::writeVarInt(int value)
{
    writeUnsigned(static_cast<uint32_t>(value));
}

void FBEncode::writeVarLong(int64_t value)
{
    if (value < 0)
        throw std::invalid_argument("A varlong must not be negative");
    writeUnsigned(static_cast<uint64_t>(value));
}

void FBEncode::writeUnsigned(uint64_t value)
{
    for (; value > VarIntMask; value >>= VarIntBits)
        writer.WriteByte(static_cast<uint8_t>(value) | VarIntContinues);
    writer.WriteByte(static_cast<uint8_t>(value));
}

void FBEncode::writeStringUTF8(std::string_view value)
{
    // Names and most texts are their own wire form, and go across without a copy made first.
    if (IsWireAscii(value))
        writeBlock({reinterpret_cast<const uint8_t*>(value.data()), value.size()});
    else
        writeBlock(ToModifiedUtf8(value));
}

void FBEncode::writeBlock(std::span<const uint8_t> block)
{
    // With room for the fields that follow a long text, which then move nothing.
    writer.Reserve(writer.Data().size() + LongestLength + block.size());
    writeUnsigned(block.size());
    writer.WriteBytes(block);
}

} // namespace velmor
