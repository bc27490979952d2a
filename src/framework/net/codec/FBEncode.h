#pragma once

#include "framework/net/codec/TovBinaryWriter.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmor {

enum class WireType : uint8_t;

/// Builds one payload. Fields go out in the order of the calls, which chain.
/// A negative or repeated key, or a long below -2^62, throws std::invalid_argument.
class FBEncode {
public:
    template <class T>
    using Entries = std::vector<std::pair<int, T>>;

    FBEncode& addBoolean(int key, bool value);
    FBEncode& addInt(int key, int value);
    FBEncode& addLong(int key, int64_t value);
    FBEncode& addString(int key, std::string_view value);
    FBEncode& addArrayInt(int key, const std::vector<int>& values);
    FBEncode& addArrayString(int key, const std::vector<std::string>& values);

    /// Only servers send these: they are for the sandbox and for tests.
    FBEncode& addArrayLong(int key, const std::vector<int64_t>& values);
    FBEncode& addObject(int key, const FBEncode& value);
    FBEncode& addArrayObject(int key, const std::vector<FBEncode>& values);
    FBEncode& addMapInt(int key, const Entries<int>& entries);
    FBEncode& addMapArrayInt(int key, const Entries<std::vector<int>>& entries);
    FBEncode& addMapArrayLong(int key, const Entries<std::vector<int64_t>>& entries);

    const Bytes& toByteArray() const { return writer.Data(); }
    /// The payload itself, which leaves this encoder spent.
    Bytes TakeByteArray() { return writer.Take(); }

private:
    void checkKey(int key);
    void writeKey(int key, WireType type);
    void writeVarInt(int value);
    void writeVarLong(int64_t value);
    void writeUnsigned(uint64_t value);
    void writeStringUTF8(std::string_view value);
    void writeBlock(std::span<const uint8_t> block);
    template <class T, class Write>
    void writeList(const std::vector<T>& elements, Write write);

    TovBinaryWriter writer;
    std::vector<int> keys;
};

} // namespace velmor
