#pragma once

#include "framework/net/codec/MsgArena.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/net/codec/WireFormat.h"

namespace velmor {

/// Turns untrusted bytes into a MsgDecode. Each object gets a reader of its own bytes only,
/// so damage inside it can neither reach its parent nor pass for the parent's fields.
class PayloadParser {
public:
    static constexpr int MaxDepth = 64;
    /// The protocol's limit on the primitives of one object: 48 ints or 24 longs.
    static constexpr size_t MaxPrimitiveBytes = 192;

    /// An object met inside a payload is read with the depth of its parent, so that nesting counts from the root.
    explicit PayloadParser(MsgArena& storage, int enclosingDepth = 0);

    bool Parse(std::span<const uint8_t> bytes, MsgDecode& object);
    /// The root's object array with this key is read as MsgValue::Kind::Encoded.
    void LeaveEncoded(int objectKey) { encodedTag = FieldTag(FieldGroup::Object, objectKey); }
    /// The bytes to parse belong to the arena: a text that is its own wire form is then read where it lies.
    void ReadInPlace() { readsInPlace = true; }

private:
    class FieldList;
    using Kind = MsgValue::Kind;

    void ReadField(TovBinaryReader& reader, FieldList& fields);
    static MsgValue ReadPrimitive(TovBinaryReader& reader, WireType type);
    MsgValue ReadComposite(TovBinaryReader& reader, WireType type);
    MsgValue ReadEncodedObjects(TovBinaryReader& reader);
    std::string_view readStringUTF8(TovBinaryReader& reader);
    const MsgDecode* ReadObject(TovBinaryReader& reader);
    template <class Read>
    MsgValue ReadArray(TovBinaryReader& reader, Kind kind, Read readElement);
    template <class Unsigned, class Convert>
    MsgValue ReadIntegers(TovBinaryReader& reader, Kind kind, Convert convert);
    template <class Read>
    MsgValue ReadMap(TovBinaryReader& reader, Read readValue);
    static MsgValue Integer(int64_t number);
    static MsgValue Real(double number);

    MsgArena& arena;
    /// The fields of every object still being read, innermost last. Not a vector: its bookkeeping showed in profiles.
    struct OpenFields {
        std::unique_ptr<MsgEntry[]> Entries;
        size_t Size = 0;
        size_t Capacity = 0;
    };
    OpenFields openFields;
    int depth = 0;
    int encodedTag = -1;
    bool readsInPlace = false;
    /// Objects are read from inside the payload, so words may be loaded up to its end.
    const uint8_t* payloadEnd = nullptr;
};

} // namespace velmor
