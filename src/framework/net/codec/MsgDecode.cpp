#include "framework/net/codec/MsgDecode.h"

#include "framework/net/codec/FBEncode.h"
#include "framework/net/codec/PayloadParser.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace velmor {

MsgDecode::MsgDecode() = default;
MsgDecode::~MsgDecode() = default;

MsgDecode::MsgDecode(const FBEncode& payload)
{
    decode(payload.toByteArray());
}

MsgDecode::MsgDecode(const MsgDecode& other)
{
    *this = other;
}

MsgDecode& MsgDecode::operator=(const MsgDecode& other)
{
    fields = other.fields;
    arena = other.arena;
    arenaOwner = arena ? arena->shared_from_this() : nullptr;
    return *this;
}

bool MsgDecode::decode(std::span<const uint8_t> payload)
{
    return decode(payload, 0);
}

bool MsgDecode::decode(std::span<const uint8_t> object, int enclosingDepth)
{
    const auto storage = std::make_shared<MsgArena>(object.size());
    arenaOwner = storage;
    return PayloadParser(*storage, enclosingDepth).Parse(object, *this);
}

bool MsgDecode::decodeLeavingEncoded(std::span<const uint8_t> payload, int objectKey)
{
    const auto storage = std::make_shared<MsgArena>(payload.size());
    auto* copy = storage->Allocate<uint8_t>(payload.size());
    if (!payload.empty())
        std::memcpy(copy, payload.data(), payload.size());
    return ParseOwned(storage, {copy, payload.size()}, objectKey);
}

bool MsgDecode::decodeLeavingEncoded(std::vector<uint8_t>&& frame, size_t payloadAt, int objectKey)
{
    const size_t at = std::min(payloadAt, frame.size());
    const size_t size = frame.size() - at;
    const auto storage = std::make_shared<MsgArena>(size);
    const uint8_t* const kept = storage->Adopt(std::move(frame));
    return ParseOwned(storage, {kept + at, size}, objectKey);
}

bool MsgDecode::ParseOwned(const std::shared_ptr<MsgArena>& storage, std::span<const uint8_t> payload, int objectKey)
{
    arenaOwner = storage;
    PayloadParser parser(*storage);
    parser.LeaveEncoded(objectKey);
    parser.ReadInPlace();
    return parser.Parse(payload, *this);
}

bool MsgDecode::getBoolean(int key) const
{
    return Find(FieldGroup::Primitive, key).AsInteger() != 0;
}

int MsgDecode::getInt(int key) const
{
    return static_cast<int>(getLong(key));
}

std::optional<int> MsgDecode::getIntExact(int key) const
{
    const int64_t value = getLong(key);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

int64_t MsgDecode::getLong(int key) const
{
    const MsgValue value = Find(FieldGroup::Primitive, key);
    return value.GetKind() == MsgValue::Kind::Integer ? value.AsInteger() : -1;
}

int64_t MsgDecode::getUnixTime(int key) const
{
    const int64_t time = getLong(key);
    if (time > std::numeric_limits<int64_t>::max() - ServerEpoch)
        return std::numeric_limits<int64_t>::max();
    return time == 0 ? 0 : time + ServerEpoch;
}

std::string MsgDecode::getString(int key) const
{
    return std::string(Find(FieldGroup::String, key).AsString());
}

MsgValue MsgDecode::getObject(int key) const
{
    return Find(FieldGroup::Object, key);
}

const MsgDecode* MsgDecode::getBinary(int key) const
{
    return getObject(key).AsObject();
}

std::vector<int> MsgDecode::getArrayInt(int key) const
{
    const auto values = getObject(key).AsInts();
    return {values.begin(), values.end()};
}

std::vector<int64_t> MsgDecode::getArrayLong(int key) const
{
    const auto values = getObject(key).AsLongs();
    return {values.begin(), values.end()};
}

std::vector<std::string> MsgDecode::getArrayString(int key) const
{
    const auto values = getObject(key).AsStrings();
    return {values.begin(), values.end()};
}

std::span<const MsgDecode* const> MsgDecode::getArrayBinary(int key) const
{
    return getObject(key).AsObjects();
}

MsgValue MsgDecode::Find(FieldGroup group, int key) const
{
    const int tag = FieldTag(group, key);
    const auto found = std::ranges::lower_bound(fields, tag, {}, &MsgEntry::Key);
    return found != fields.end() && found->Key == tag ? found->Value : MsgValue();
}

} // namespace velmor
