#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmor {

class MsgDecode;
struct MsgEntry;

/// One decoded value: a view, valid while its message lives. An empty array, map or object is null.
/// Asking for another kind than the one held gives zero, null or nothing.
class MsgValue {
public:
    enum class Kind : uint8_t {
        Null,
        Integer,
        Real,
        String,
        Object,
        Shorts,
        Ints,
        Longs,
        Reals,
        Strings,
        Objects,
        Map,
        /// An object array whose elements were left encoded, for a reader that syncs straight from their bytes.
        Encoded,
    };

    MsgValue() = default;
    MsgValue(const MsgDecode& object) : MsgValue(&object) {}
    MsgValue(const MsgDecode* object) : MsgValue(Kind::Object, object, object ? 1 : 0) {}
    MsgValue(std::span<const int> values) : MsgValue(Kind::Ints, values.data(), values.size()) {}
    MsgValue(std::span<const int64_t> values) : MsgValue(Kind::Longs, values.data(), values.size()) {}
    MsgValue(std::span<const MsgDecode* const> objects) : MsgValue(Kind::Objects, objects.data(), objects.size()) {}

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }

    /// A bool, an int or a long.
    int64_t AsInteger() const { return kind == Kind::Integer ? integer : 0; }
    double AsReal() const { return kind == Kind::Real ? real : 0; }
    std::string_view AsString() const
    {
        const auto text = As<char>(Kind::String);
        return {text.data(), text.size()};
    }
    const MsgDecode* AsObject() const { return kind == Kind::Object ? static_cast<const MsgDecode*>(data) : nullptr; }
    std::span<const int16_t> AsShorts() const { return As<int16_t>(Kind::Shorts); }
    std::span<const int> AsInts() const { return As<int>(Kind::Ints); }
    std::span<const int64_t> AsLongs() const { return As<int64_t>(Kind::Longs); }
    std::span<const double> AsReals() const { return As<double>(Kind::Reals); }
    std::span<const std::string_view> AsStrings() const { return As<std::string_view>(Kind::Strings); }
    /// Elements may be null.
    std::span<const MsgDecode* const> AsObjects() const { return As<const MsgDecode*>(Kind::Objects); }
    /// In wire order. The values are integers, int arrays or long arrays.
    std::span<const MsgEntry> AsMap() const;
    /// The bytes of each element; an empty one is a null element.
    std::span<const std::span<const uint8_t>> AsEncoded() const { return As<std::span<const uint8_t>>(Kind::Encoded); }

private:
    friend class PayloadParser;

    MsgValue(Kind held, const void* elements, size_t size)
        : kind(size > 0 ? held : Kind::Null), count(static_cast<uint32_t>(size)), data(elements)
    {
    }

    template <class T>
    std::span<const T> As(Kind wanted) const
    {
        return kind == wanted ? std::span(static_cast<const T*>(data), count) : std::span<const T>();
    }

    Kind kind = Kind::Null;
    uint32_t count = 0;
    union {
        const void* data = nullptr;
        int64_t integer;
        double real;
    };
};

struct MsgEntry {
    int Key;
    MsgValue Value;
};

inline std::span<const MsgEntry> MsgValue::AsMap() const
{
    return As<MsgEntry>(Kind::Map);
}

} // namespace velmor
