/*
 * Decodes a payload of typed fields into a MsgDecode whose field lists, arrays and converted
 * strings lie in the arena. Parse loops over the bytes of one object, ReadField picks a reader by
 * wire type, and a nested object comes back into Parse through ReadObject. All levels share one
 * stack of entries: a nested object pushes its fields above its parent's, and MoveTo copies them
 * to the arena and pops them before the parent stores the field that holds it. Malformed input
 * raises exceptions derived from std::logic_error, which Parse catches, keeping the fields read so
 * far.
 */
#include "framework/net/codec/PayloadParser.h"

#include "framework/net/codec/ModifiedUtf8.h"

#include <algorithm>

namespace velmor {
namespace {

using Reader = TovBinaryReader;

// Strictly rising keys cannot repeat and need no copy. Otherwise a copy of the keys is sorted, so
// that 5, 2, 5 becomes 2, 5, 5 and the repeat shows between neighbours; the entries themselves
// stay in wire order.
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

// The fields of the innermost open object. They are kept in wire order and put in order of tag once the object
// ends: records start with their map header, whose keys are the highest, and sorting as they come moved every
// later field.
class PayloadParser::FieldList {
public:
    // What a second field with the same tag does: overwrite the first one's value, or throw and so
    // end the reading of this object.
    enum class Repeat { Replaces, Fails };

    // Cleared word by word: a string instruction showed in profiles for these few bytes.
    explicit FieldList(OpenFields& openFields) : stack(openFields), first(openFields.Size)
    {
#pragma GCC unroll 12
        for (uint64_t& word : seen)
            word = 0;
    }

    void ReservePrimitive(size_t width)
    {
        // Counts the type's fixed width, not the bytes on the wire: 48 ints make 192 and pass, a
        // 49th makes 196 and throws.
        primitiveBytes += width;
        if (primitiveBytes > MaxPrimitiveBytes)
            throw std::length_error("Too many primitives");
    }

    [[gnu::always_inline]] void Set(int tag, MsgValue value, Repeat repeat)
    {
        // The tag must lie between 0 and 3 * FieldKeyCount - 1, as it picks its bit directly: tag
        // 130 is bit 2 of word 2.
        uint64_t& word = seen[static_cast<size_t>(tag) / 64];
        const uint64_t bit = uint64_t{1} << (tag % 64);
        if (word & bit) [[unlikely]] {
            Repeated(tag, value, repeat);
            return;
        }
        word |= bit;
        // Notes where the order breaks: tags 900, 3, 7 give one descent with firstDescent 1, which
        // lets MoveTo merge the run 900 with the run 3, 7.
        if (stack.Size != first && stack.Entries[stack.Size - 1].Key > tag) {
            if (descents++ == 0)
                firstDescent = stack.Size - first;
        }
        if (stack.Size == stack.Capacity) [[unlikely]]
            Grow();
        MsgEntry& entry = stack.Entries[stack.Size++];
        entry.Key = tag;
        entry.Value = value;
    }

    std::span<const MsgEntry> MoveTo(MsgArena& arena)
    {
        const size_t count = stack.Size - first;
        auto* kept = arena.Allocate<MsgEntry>(count);
        const MsgEntry* begin = stack.Entries.get() + first;
        const MsgEntry* end = begin + count;
        const auto byKey = [](const MsgEntry& a, const MsgEntry& b) { return a.Key < b.Key; };
        if (descents == 1) {
            // Two runs in order, as a record's header and its own fields are.
            std::merge(begin, begin + firstDescent, begin + firstDescent, end, kept, byKey);
        } else {
            // Without a descent the copy is already in order. Tags are unique here, so the sort
            // need not be stable.
            std::uninitialized_copy(begin, end, kept);
            if (descents > 1)
                std::sort(kept, kept + count, byKey);
        }
        // Pops this object's entries only once they are copied; the parent's are then on top again
        // for its next Set.
        stack.Size = first;
        return {kept, count};
    }

private:
    void Repeated(int tag, MsgValue value, Repeat repeat)
    {
        if (repeat == Repeat::Fails)
            throw std::invalid_argument("Repeated key");
        MsgEntry* begin = stack.Entries.get() + first;
        // The bit in `seen` was set, so an entry with this tag exists and the search cannot run
        // off the end. Only the value changes, which leaves the recorded descents right.
        std::find_if(begin, begin + (stack.Size - first), [&](const MsgEntry& entry) {
            return entry.Key == tag;
        })->Value = value;
    }

    // Moves the entries of every open object, which is why each level remembers indices and not
    // pointers. The first call makes room for 64, the next for 128.
    void Grow()
    {
        const size_t capacity = std::max<size_t>(64, 2 * stack.Capacity);
        auto grown = std::make_unique<MsgEntry[]>(capacity);
        std::copy_n(stack.Entries.get(), stack.Size, grown.get());
        stack.Entries = std::move(grown);
        stack.Capacity = capacity;
    }

    OpenFields& stack;
    // Where this object's entries begin in the shared stack; those below belong to the objects
    // around it.
    size_t first;
    size_t primitiveBytes = 0;
    size_t descents = 0;
    size_t firstDescent = 0;
    /// One bit for each tag that the object has.
    uint64_t seen[3 * FieldKeyCount / 64];
};

PayloadParser::PayloadParser(MsgArena& storage, int enclosingDepth) : arena(storage), depth(enclosingDepth) {}

// Inlined, as the object's loop is where the time goes.
[[gnu::always_inline]] inline void PayloadParser::ReadField(Reader& reader, FieldList& fields)
{
    using enum FieldList::Repeat;
    const int key = readVarInt(reader);
    const auto type = static_cast<WireType>(reader.ReadByte());
    // Relies on the primitive types having the lowest codes, 0 to 6.
    if (type <= WireType::Double) {
        fields.ReservePrimitive(primitiveWidth(type));
        fields.Set(FieldTag(FieldGroup::Primitive, key), ReadPrimitive(reader, type), Fails);
    } else if (type == WireType::String) {
        const std::string_view text = readStringUTF8(reader);
        fields.Set(FieldTag(FieldGroup::String, key), {Kind::String, text.data(), text.size()}, Replaces);
    } else if (type != WireType::KeyOnly) {
        // A code without a reader, such as 16, gets here too and makes ReadComposite throw.
        // KeyOnly has no value to read and stores nothing.
        const bool mapOfArrays = type == WireType::IntArrayMap || type == WireType::LongArrayMap;
        const int tag = FieldTag(FieldGroup::Object, key);
        // With an enclosing depth of 0, depth is 1 only while the root's own fields are read, so
        // the same key further down is parsed as usual.
        if (tag == encodedTag && depth == 1 && type == WireType::ObjectArray) [[unlikely]]
            fields.Set(tag, ReadEncodedObjects(reader), Replaces);
        else
            fields.Set(tag, ReadComposite(reader, type), mapOfArrays ? Fails : Replaces);
    }
}

[[gnu::always_inline]] inline MsgValue PayloadParser::ReadPrimitive(Reader& reader, WireType type)
{
    switch (type) {
    case WireType::Bool:
        // The byte is kept as it is: 2 stays 2.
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

bool PayloadParser::Parse(std::span<const uint8_t> bytes, MsgDecode& object)
{
    // Nested calls find this set and keep the root's end, so a parser serves one payload.
    if (!payloadEnd)
        payloadEnd = bytes.data() + bytes.size();
    Reader reader(bytes, payloadEnd);
    FieldList fields(openFields);
    // Level 65 reads nothing: it ends with no fields and a false result.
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
    // Speaks for this object's own fields only: ReadObject drops the result of a nested Parse, so
    // damage further down still gives true here.
    return intact;
}

template <class Read>
MsgValue PayloadParser::ReadArray(Reader& reader, Kind kind, Read readElement)
{
    const size_t count = readCount(reader);
    // Reading an element may allocate from the arena as well, so this block has to stay in place
    // while it is filled.
    auto* elements = arena.Allocate<decltype(readElement(reader))>(count);
    // A local reader stays in registers while the elements are stored.
    Reader local = reader;
    for (size_t i = 0; i < count; ++i)
        std::construct_at(elements + i, readElement(local));
    reader = local;
    return {kind, elements, count};
}

template <class Unsigned, class Convert>
MsgValue PayloadParser::ReadIntegers(Reader& reader, Kind kind, Convert convert)
{
    const size_t count = readCount(reader);
    auto* elements = arena.Allocate<decltype(convert(Unsigned{}))>(count);
    ReadVarIntRun<Unsigned>(reader, count, elements, convert,
                            sizeof(Unsigned) == sizeof(uint32_t) ? "Malformed VarInt" : "Malformed VarLong");
    return {kind, elements, count};
}

template <class Read>
MsgValue PayloadParser::ReadMap(Reader& reader, Read readValue)
{
    // The braces matter: they fix the evaluation from left to right, so the key is read before its
    // value.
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
        return ReadIntegers<uint32_t>(reader, Kind::Shorts, [](uint32_t n) {
            // Decoded at full width and then cut to sixteen bits: 65536 on the wire decodes to
            // 32768 and is kept as -32768.
            return static_cast<int16_t>(decodeZigZag32(static_cast<int32_t>(n)));
        });
    case WireType::IntArray:
        // ReadVarIntRun tests for this very type to choose its block reader; a lambda doing the
        // same would miss it.
        return ReadIntegers<uint32_t>(reader, Kind::Ints, ZigZagInt32{});
    case WireType::LongArray:
        return ReadIntegers<uint64_t>(reader, Kind::Longs,
                                      [](uint64_t n) { return decodeZigZag64(static_cast<int64_t>(n)); });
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
        return ReadMap(reader, [this](Reader& r) {
            // No zigzag inside maps: 3 on the wire stays 3 here, but is -2 in an IntArray.
            return ReadIntegers<uint32_t>(r, Kind::Ints, [](uint32_t n) { return static_cast<int32_t>(n); });
        });
    case WireType::LongArrayMap:
        return ReadMap(reader, [this](Reader& r) {
            return ReadIntegers<uint64_t>(r, Kind::Longs, [](uint64_t n) { return static_cast<int64_t>(n); });
        });
    default:
        throw std::invalid_argument("Unknown field type");
    }
}

// Each element is read as an object would be, its length against the bytes left, but not parsed.
MsgValue PayloadParser::ReadEncodedObjects(Reader& reader)
{
    // The elements point into the payload, which must outlive them.
    return ReadArray(reader, Kind::Encoded, [](Reader& r) { return r.ReadBytes(readCount(r)); });
}

std::string_view PayloadParser::readStringUTF8(Reader& reader)
{
    // Unlike in readCount, a negative length does not become zero: -1 turns into 4294967295, which
    // ReadBytes refuses unless that many bytes are left.
    const auto wire = reader.ReadBytes(static_cast<uint32_t>(readVarInt(reader)));
    const std::string_view asItLies(reinterpret_cast<const char*>(wire.data()), wire.size());
    if (readsInPlace && IsWireAscii(asItLies))
        return asItLies;
    // The room equals the wire length, so the conversion must not yield more chars than it reads
    // bytes.
    return FromModifiedUtf8(wire, arena.Allocate<char>(wire.size()));
}

const MsgDecode* PayloadParser::ReadObject(Reader& reader)
{
    // Moves the parent's reader past the whole object before any of it is parsed. A length of
    // zero, or a negative one, gives null and not an empty object.
    const auto bytes = reader.ReadBytes(readCount(reader));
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
    // The kind tells which member holds the number, so the two are set together.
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
