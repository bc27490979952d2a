#pragma once

#include "framework/net/codec/MsgValue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

class FBEncode;
class MsgArena;

/// Primitives, strings and objects each have their own 256 keys. A tag is a key with its group.
enum class FieldGroup { Primitive, String, Object };

inline constexpr int FieldKeyCount = 256;

constexpr int FieldTag(FieldGroup group, int key)
{
    return static_cast<int>(group) * FieldKeyCount + (key & (FieldKeyCount - 1));
}

/// A decoded payload, or an object nested in one. Copies are cheap and keep the whole message alive;
/// the pointers and views that the getters return are valid while any copy is.
class MsgDecode {
public:
    /// Server times count from 2014-01-01 00:00 at UTC+7.
    static constexpr int64_t ServerEpoch = 1388509200;

    MsgDecode();
    explicit MsgDecode(const FBEncode& payload);
    MsgDecode(const MsgDecode& other);
    MsgDecode& operator=(const MsgDecode& other);
    ~MsgDecode();

    /// False for a damaged payload; the fields before the damage stay readable.
    bool decode(std::span<const uint8_t> payload);
    /// Decodes an object that sat inside a payload, `enclosingDepth` objects deep, as decoding the payload would.
    bool decode(std::span<const uint8_t> object, int enclosingDepth);
    /// Decodes a payload but leaves the elements of its object array `objectKey` encoded (MsgValue::Kind::Encoded),
    /// each checked only to fit the bytes. The payload is copied, so that their bytes live as long as the message.
    bool decodeLeavingEncoded(std::span<const uint8_t> payload, int objectKey);
    /// The same for the payload that starts at `payloadAt` in a frame's own buffer, which the message keeps instead.
    bool decodeLeavingEncoded(std::vector<uint8_t>&& frame, size_t payloadAt, int objectKey);

    /// An absent number is -1 (so an absent time is ServerEpoch - 1); anything else absent is false, null or empty.
    bool getBoolean(int key) const;
    int getInt(int key) const;
    /// Empty for a number that an int cannot hold, where getInt would cut it short.
    std::optional<int> getIntExact(int key) const;
    int64_t getLong(int key) const;
    int64_t getUnixTime(int key) const;
    std::string getString(int key) const;
    MsgValue getObject(int key) const;
    const MsgDecode* getBinary(int key) const;
    std::vector<int> getArrayInt(int key) const;
    std::vector<int64_t> getArrayLong(int key) const;
    std::vector<std::string> getArrayString(int key) const;
    /// Elements may be null.
    std::span<const MsgDecode* const> getArrayBinary(int key) const;

    /// Keyed by FieldTag, ascending.
    std::span<const MsgEntry> Fields() const { return fields; }

private:
    friend class PayloadParser;

    MsgValue Find(FieldGroup group, int key) const;
    /// Reads a payload that the arena holds, leaving the object array `objectKey` encoded.
    bool ParseOwned(const std::shared_ptr<MsgArena>& storage, std::span<const uint8_t> payload, int objectKey);

    std::span<const MsgEntry> fields;
    const MsgArena* arena = nullptr;
    /// Empty in nested objects, which live inside the arena themselves.
    std::shared_ptr<const MsgArena> arenaOwner;
};

} // namespace velmor
