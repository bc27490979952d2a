#include "framework/net/codec/PayloadParser.h"

#include "framework/net/codec/ModifiedUtf8.h"

#include <algorithm>

namespace velmor {
namespace {

using Reader = TovBinaryReader;

// Every element takes at least a byte, which bounds what a forged count can make us allocate.
size_t ReadCount(Reader& reader)
{
    const auto count = static_cast<size_t>(std::max(readVarInt(reader), 0));
    if (count > reader.available())
        throw std::out_of_range("Count exceeds the data");
    return count;
}

size_t PrimitiveWidth(WireType type)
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

bool HasRepeatedKey(std::span<const MsgEntry> entries)
{
    if (std::ranges::adjacent_find(entries, std::greater_equal{}, &MsgEntry::Key) == entries.end())
        return false;
    std::vector<int> keys(entries.size());
    std::ranges::transform(entries, keys.begin(), &MsgEntry::Key);
    std::ranges::sort(keys);
    return std::ranges::adjacent_find(keys) != keys.end();
}

} // namespace

// The fields of the innermost open object, kept in order of tag.
class PayloadParser::FieldList {
public:
    enum class Repeat { Replaces, Fails };

    explicit FieldList(std::vector<MsgEntry>& openFields) : stack(openFields), first(openFields.size()) {}

    void ReservePrimitive(size_t width)
    {
        primitiveBytes += width;
        if (primitiveBytes > MaxPrimitiveBytes)
            throw std::length_error("Too many primitives");
    }

    void Set(int tag, MsgValue value, Repeat repeat)
    {
        if (stack.size() == first || stack.back().Key < tag) {
            // Member by member: an entry built whole goes through the stack and is read back, which stalls.
            MsgEntry& entry = stack.emplace_back();
            entry.Key = tag;
            entry.Value = value;
            return;
        }
        const auto place = std::ranges::lower_bound(Begin(), stack.end(), tag, {}, &MsgEntry::Key);
        if (place->Key != tag)
            stack.insert(place, {tag, value});
        else if (repeat == Repeat::Replaces)
            place->Value = value;
        else
            throw std::invalid_argument("Repeated key");
    }

    std::span<const MsgEntry> MoveTo(MsgArena& arena)
    {
        auto* kept = arena.Allocate<MsgEntry>(stack.size() - first);
        auto* end = std::uninitialized_copy(Begin(), stack.end(), kept);
        stack.resize(first);
        return {kept, end};
    }

private:
    std::vector<MsgEntry>::iterator Begin() { return stack.begin() + static_cast<ptrdiff_t>(first); }

    std::vector<MsgEntry>& stack;
    size_t first;
    size_t primitiveBytes = 0;
};

PayloadParser::PayloadParser(MsgArena& storage) : arena(storage) {}

bool PayloadParser::Parse(std::span<const uint8_t> bytes, MsgDecode& object)
{
    Reader reader(bytes);
    FieldList fields(openFields);
    bool intact = ++depth <= MaxDepth;
    try {
        while (intact && reader.available() > 0)
            ReadField(reader, fields);
    } catch (const std::logic_error&) {
        intact = false;
    }
    --depth;
    object.arena = &arena;
    object.fields = fields.MoveTo(arena);
    return intact;
}

void PayloadParser::ReadField(Reader& reader, FieldList& fields)
{
    using enum FieldList::Repeat;
    const int key = readVarInt(reader);
    const auto type = static_cast<WireType>(reader.ReadByte());
    if (type <= WireType::Double) {
        fields.ReservePrimitive(PrimitiveWidth(type));
        fields.Set(FieldTag(FieldGroup::Primitive, key), ReadPrimitive(reader, type), Fails);
    } else if (type == WireType::String) {
        const std::string_view text = readStringUTF8(reader);
        fields.Set(FieldTag(FieldGroup::String, key), {Kind::String, text.data(), text.size()}, Replaces);
    } else if (type != WireType::KeyOnly) {
        const bool mapOfArrays = type == WireType::IntArrayMap || type == WireType::LongArrayMap;
        fields.Set(FieldTag(FieldGroup::Object, key), ReadComposite(reader, type), mapOfArrays ? Fails : Replaces);
    }
}

MsgValue PayloadParser::ReadPrimitive(Reader& reader, WireType type)
{
    switch (type) {
    case WireType::Bool:
        return Integer(reader.ReadByte());
    case WireType::Int:
        return Integer(readVarInt(reader));
    case WireType::NegativeInt:
        return Integer(decodeZigZag32(readVarInt(reader)));
    case WireType::Long:
        return Integer(readVarLong(reader));
    case WireType::NegativeLong:
        return Integer(decodeZigZag64(readVarLong(reader)));
    case WireType::Float:
        return Real(reader.ReadFloatBE());
    default:
        return Real(reader.ReadDoubleBE());
    }
}

template <class Read>
MsgValue PayloadParser::ReadArray(Reader& reader, Kind kind, Read readElement)
{
    const size_t count = ReadCount(reader);
    auto* elements = arena.Allocate<decltype(readElement(reader))>(count);
    // A local reader stays in registers while the elements are stored.
    Reader local = reader;
    for (size_t i = 0; i < count; ++i)
        std::construct_at(elements + i, readElement(local));
    reader = local;
    return {kind, elements, count};
}

template <class Read>
MsgValue PayloadParser::ReadMap(Reader& reader, Read readValue)
{
    const MsgValue map = ReadArray(reader, Kind::Map, [&](Reader& r) { return MsgEntry{readVarInt(r), readValue(r)}; });
    if (HasRepeatedKey(map.AsMap()))
        throw std::invalid_argument("Repeated map key");
    return map;
}

MsgValue PayloadParser::ReadComposite(Reader& reader, WireType type)
{
    switch (type) {
    case WireType::Object:
        return ReadObject(reader);
    case WireType::ShortArray:
        return ReadArray(reader, Kind::Shorts,
                         [](Reader& r) { return static_cast<int16_t>(decodeZigZag32(readVarInt(r))); });
    case WireType::IntArray:
        return ReadArray(reader, Kind::Ints, [](Reader& r) { return decodeZigZag32(readVarInt(r)); });
    case WireType::LongArray:
        return ReadArray(reader, Kind::Longs, [](Reader& r) { return decodeZigZag64(readVarLong(r)); });
    case WireType::FloatArray:
        return ReadArray(reader, Kind::Reals, [](Reader& r) { return static_cast<double>(r.ReadFloatBE()); });
    case WireType::DoubleArray:
        return ReadArray(reader, Kind::Reals, [](Reader& r) { return r.ReadDoubleBE(); });
    case WireType::StringArray:
        return ReadArray(reader, Kind::Strings, [this](Reader& r) { return readStringUTF8(r); });
    case WireType::ObjectArray:
        return ReadArray(reader, Kind::Objects, [this](Reader& r) { return ReadObject(r); });
    case WireType::IntMap:
        return ReadMap(reader, [](Reader& r) { return Integer(readVarInt(r)); });
    case WireType::IntArrayMap:
        return ReadMap(reader, [this](Reader& r) { return ReadArray(r, Kind::Ints, readVarInt); });
    case WireType::LongArrayMap:
        return ReadMap(reader, [this](Reader& r) { return ReadArray(r, Kind::Longs, readVarLong); });
    default:
        throw std::invalid_argument("Unknown field type");
    }
}

std::string_view PayloadParser::readStringUTF8(Reader& reader)
{
    const auto wire = reader.ReadBytes(static_cast<uint32_t>(readVarInt(reader)));
    return FromModifiedUtf8(wire, arena.Allocate<char>(wire.size()));
}

const MsgDecode* PayloadParser::ReadObject(Reader& reader)
{
    const auto bytes = reader.ReadBytes(ReadCount(reader));
    if (bytes.empty())
        return nullptr;
    MsgDecode* object = std::construct_at(arena.Allocate<MsgDecode>(1));
    // A damaged object keeps what it had; its parent goes on at the declared end.
    Parse(bytes, *object);
    return object;
}

MsgValue PayloadParser::Integer(int64_t number)
{
    MsgValue value;
    value.kind = Kind::Integer;
    value.integer = number;
    return value;
}

MsgValue PayloadParser::Real(double number)
{
    MsgValue value;
    value.kind = Kind::Real;
    value.real = number;
    return value;
}

} // namespace velmor
