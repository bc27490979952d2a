#pragma once

#include "framework/net/codec/TovBinaryWriter.h"
#include "framework/net/codec/WireFormat.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmor {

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
    /// The same for `count` objects that `make(index)` makes one at a time, each dropped once copied: a list of large
    /// objects then needs the memory of one besides the list, which is made as large as that many of the first.
    template <class Make>
    FBEncode& addArrayObject(int key, size_t count, Make make);
    FBEncode& addMapInt(int key, const Entries<int>& entries);
    FBEncode& addMapArrayInt(int key, const Entries<std::vector<int>>& entries);
    FBEncode& addMapArrayLong(int key, const Entries<std::vector<int64_t>>& entries);

    const Bytes& toByteArray() const { return writer.Data(); }
    /// The payload itself, which leaves this encoder spent.
    Bytes TakeByteArray() { return writer.Take(); }

private:
    /// A length's bytes on the wire, at the most.
    static constexpr size_t LongestLength = 10;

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

template <class Make>
FBEncode& FBEncode::addArrayObject(int key, size_t count, Make make)
{
    writeKey(key, WireType::ObjectArray);
    writeUnsigned(count);
    for (size_t index = 0; index < count; ++index) {
        const FBEncode element = make(index);
        if (index == 0)
            writer.Reserve(writer.Data().size() + count * (LongestLength + element.toByteArray().size()));
        writeBlock(element.toByteArray());
    }
    return *this;
}

} // namespace velmor
