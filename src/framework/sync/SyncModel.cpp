#include "framework/sync/SyncModel.h"

#include "framework/net/codec/ModifiedUtf8.h"
#include "framework/net/codec/PayloadParser.h"
#include "framework/sync/SyncArrayPrimive.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace velmor {
namespace {

using ChildPointer = std::shared_ptr<SyncObject>;

template <std::integral T>
void AssignInteger(T& field, const MsgValue& value)
{
    if (value.GetKind() == MsgValue::Kind::Integer)
        field = static_cast<T>(value.AsInteger());
}

// Each element's length says where the next one starts, so the pass that checks them waits on one load after another.
// A large payload has left the cache by its next sync: the lines ahead are asked for while the lengths are read.
constexpr size_t PrefetchDistance = 2048;
constexpr size_t CacheLine = 64;

std::optional<FieldGroup> GroupOf(WireType type)
{
    if (type <= WireType::Double)
        return FieldGroup::Primitive;
    if (type == WireType::String)
        return FieldGroup::String;
    if (type == WireType::KeyOnly)
        return std::nullopt;
    return FieldGroup::Object;
}

// Empty for a real number, which sets no integer field.
[[gnu::always_inline]] inline std::optional<int64_t> ReadInteger(TovBinaryReader& reader, WireType type)
{
    switch (type) {
    case WireType::Bool:
        return reader.ReadByte();
    case WireType::Int:
        return readVarInt(reader);
    case WireType::NegativeInt:
        return decodeZigZag32(readVarInt(reader));
    case WireType::Long:
        return readVarLong(reader);
    case WireType::NegativeLong:
        return decodeZigZag64(readVarLong(reader));
    default:
        return std::nullopt;
    }
}

// A malformed text must leave the field as it was, so only plain ASCII is written before it is all read.
void AssignText(std::string& field, std::span<const uint8_t> wire)
{
    if (std::ranges::all_of(wire, [](uint8_t byte) { return byte < 0x80; })) {
        field.assign(reinterpret_cast<const char*>(wire.data()), wire.size());
        return;
    }
    std::string text(wire.size(), '\0');
    text.resize(FromModifiedUtf8(wire, text.data()).size());
    field = std::move(text);
}

} // namespace

struct SyncModel::Slot {
    int Tag;
    SlotType Type;
    /// From the model to the field: the same for every instance of a class.
    std::ptrdiff_t Offset;

    bool operator==(const Slot&) const = default;
};

// A model's fields are the same for all its instances, so they are kept once, not in each of thousands of records.
// The layouts form a tree: each declaration leads from the layout so far to the one with that field added.
// They are never freed, and once made they never change, so models on any thread may read them.
class SyncModel::Layout {
public:
    static const Layout& Empty();

    std::span<const Slot> Slots() const { return slots; }

    /// The slot with this tag, tried first at `hint`; the size of Slots() when there is none.
    size_t IndexOf(int tag, size_t hint) const
    {
        if (hint < slots.size() && slots[hint].Tag == tag)
            return hint;
        const auto found = std::ranges::lower_bound(slots, tag, {}, &Slot::Tag);
        return found != slots.end() && found->Tag == tag ? static_cast<size_t>(found - slots.begin()) : slots.size();
    }

    const Slot* Find(int tag) const
    {
        const auto found = std::ranges::lower_bound(slots, tag, {}, &Slot::Tag);
        return found != slots.end() && found->Tag == tag ? &*found : nullptr;
    }

    const Layout& With(const Slot& declared) const;

private:
    struct Extension {
        Slot Declared;
        const Layout* Result;
        const Extension* Next;
    };

    struct Storage;
    static Storage& Registry();

    static const Layout* Follow(const Slot& declared, const Extension* extension)
    {
        for (; extension; extension = extension->Next) {
            if (extension->Declared == declared)
                return extension->Result;
        }
        return nullptr;
    }

    std::vector<Slot> slots;
    mutable std::atomic<const Extension*> extensions = nullptr;
};

struct SyncModel::Layout::Storage {
    std::mutex Mutex;
    Layout Root;
    std::deque<Layout> Layouts;
    std::deque<Extension> Extensions;
};

SyncModel::Layout::Storage& SyncModel::Layout::Registry()
{
    static Storage storage;
    return storage;
}

const SyncModel::Layout& SyncModel::Layout::With(const Slot& declared) const
{
    if (const Layout* known = Follow(declared, extensions.load(std::memory_order_acquire)))
        return *known;
    auto& registry = Registry();
    const std::lock_guard lock(registry.Mutex);
    if (const Layout* known = Follow(declared, extensions.load(std::memory_order_relaxed)))
        return *known;

    const auto place = std::ranges::lower_bound(slots, declared.Tag, {}, &Slot::Tag);
    if (place != slots.end() && place->Tag == declared.Tag)
        throw std::logic_error("A model declares key " + std::to_string(declared.Tag % FieldKeyCount) + " twice");
    Layout& grown = registry.Layouts.emplace_back();
    grown.slots = slots;
    grown.slots.insert(grown.slots.begin() + (place - slots.begin()), declared);
    const Extension& extension =
        registry.Extensions.emplace_back(Extension{declared, &grown, extensions.load(std::memory_order_relaxed)});
    extensions.store(&extension, std::memory_order_release);
    return grown;
}

const SyncModel::Layout& SyncModel::Layout::Empty()
{
    return Registry().Root;
}

namespace {

thread_local const void* expectedLayout = nullptr;

} // namespace

SyncModel::ExpectedLayout::ExpectedLayout(LayoutHandle known)
{
    expectedLayout = known;
}

SyncModel::ExpectedLayout::~ExpectedLayout()
{
    expectedLayout = nullptr;
}

SyncModel::SyncModel()
    : layoutKnown(expectedLayout != nullptr),
      layout(layoutKnown ? static_cast<const Layout*>(expectedLayout) : &Layout::Empty())
{
    // The children declared next are models of their own, with their own layouts.
    expectedLayout = nullptr;
}

SyncModel::~SyncModel() = default;

template <class T>
T& SyncModel::Member(const Slot& slot) const
{
    const auto* model = reinterpret_cast<const std::byte*>(this);
    return *reinterpret_cast<T*>(const_cast<std::byte*>(model + slot.Offset));
}

SyncObject* SyncModel::Child(const Slot& slot) const
{
    return slot.Type >= SlotType::Child ? Member<ChildPointer>(slot).get() : nullptr;
}

void SyncModel::Assign(const Slot& slot, const MsgValue& value)
{
    switch (slot.Type) {
    case SlotType::Bool:
        AssignInteger(Member<bool>(slot), value);
        break;
    case SlotType::Int:
        AssignInteger(Member<int>(slot), value);
        break;
    case SlotType::Long:
        AssignInteger(Member<int64_t>(slot), value);
        break;
    case SlotType::String:
        Member<std::string>(slot) = value.AsString();
        break;
    case SlotType::Child:
    case SlotType::IntArray:
    case SlotType::Records:
    case SlotType::Model:
        Member<ChildPointer>(slot)->Sync(value);
        break;
    }
}

void SyncModel::Sync(const MsgValue& value)
{
    SyncObject::Sync(value);
    const MsgDecode* object = value.AsObject();
    if (!object)
        return;
    const std::span<const Slot> slots = layout->Slots();
    auto slot = slots.begin();
    for (const MsgEntry& field : object->Fields()) {
        while (slot != slots.end() && slot->Tag < field.Key)
            ++slot;
        if (slot == slots.end())
            return;
        if (slot->Tag == field.Key)
            Assign(*slot, field.Value);
    }
}

// The int arrays of one record are read here, and written to their fields only once the whole record has been read:
// a later field with the same key replaces an earlier one, and may be of a kind that leaves the field alone.
class SyncModel::PendingInts {
public:
    // Int arrays up to this many numbers in all are mirrored; a record with more is synced from its view.
    static constexpr size_t Capacity = 1024;

    bool Read(size_t slot, TovBinaryReader& reader)
    {
        const size_t count = readCount(reader);
        if (count > Capacity - used)
            return false;
        ReadVarIntRun<uint32_t>(reader, count, numbers.data() + used, ZigZagInt32{}, "Malformed VarInt");
        arrays[slot] = {used, count};
        used += count;
        read |= uint64_t{1} << slot;
        return true;
    }

    /// The slots of the arrays read, one bit each.
    uint64_t Slots() const { return read; }
    std::span<const int> Of(size_t slot) const { return {numbers.data() + arrays[slot].First, arrays[slot].Count}; }

private:
    struct Run {
        size_t First;
        size_t Count;
    };
    std::array<int, Capacity> numbers;
    std::array<Run, MaxEncodedSlots> arrays;
    size_t used = 0;
    uint64_t read = 0;
};

bool SyncModel::AssignEncoded(size_t index, WireType type, TovBinaryReader& fields, PendingInts& arrays)
{
    const Slot& slot = layout->Slots()[index];
    switch (slot.Type) {
    case SlotType::Bool:
    case SlotType::Int:
    case SlotType::Long: {
        const std::optional<int64_t> number = ReadInteger(fields, type);
        if (!number)
            return false;
        if (slot.Type == SlotType::Bool)
            Member<bool>(slot) = static_cast<bool>(*number);
        else if (slot.Type == SlotType::Int)
            Member<int>(slot) = static_cast<int>(*number);
        else
            Member<int64_t>(slot) = *number;
        return true;
    }
    case SlotType::String:
        AssignText(Member<std::string>(slot), fields.ReadBytes(static_cast<uint32_t>(readVarInt(fields))));
        return true;
    case SlotType::IntArray:
        return type == WireType::IntArray && arrays.Read(index, fields);
    default:
        return false;
    }
}

// What the fields of one record have done so far, as each one read checks it.
struct SyncModel::FieldsRead {
    // The arrays' room is left as it is: it is written before it is read, and clearing it would cost each record.
    explicit FieldsRead(size_t primitiveBytes) : PrimitiveBytes(primitiveBytes) {}

    PendingInts Arrays;
    size_t PrimitiveBytes;
    uint64_t Seen = 0;
};

bool SyncModel::TakeField(size_t index, FieldGroup group, WireType type, TovBinaryReader& fields, FieldsRead& read)
{
    const uint64_t bit = uint64_t{1} << index;
    const bool repeated = (read.Seen & bit) != 0;
    read.Seen |= bit;
    if (group == FieldGroup::Primitive) {
        read.PrimitiveBytes += primitiveWidth(type);
        // A repeated number fails the object, and so does one past the limit.
        if (repeated || read.PrimitiveBytes > PayloadParser::MaxPrimitiveBytes)
            return false;
    }
    return AssignEncoded(index, type, fields, read.Arrays);
}

// Each field is read and written as the generic loop would, whose checks the shape's fields all passed in this
// order: no number repeats, and the numbers stay inside their limit.
std::optional<size_t> SyncModel::SyncShapedFields(TovBinaryReader& fields, const RecordShape& shape, FieldsRead& read)
{
    auto* model = reinterpret_cast<std::byte*>(this);
    size_t step = 0;
    for (; step < shape.count && fields.available() >= 2; ++step) {
        const RecordShape::Step& expected = shape.steps[step];
        const uint8_t* at = fields.Position();
        if (at[0] != expected.Key || static_cast<WireType>(at[1]) != expected.Type)
            break;
        fields.Skip(2);
        std::byte* field = model + expected.Offset;
        switch (expected.Field) {
        case SlotType::Bool:
            *reinterpret_cast<bool*>(field) = static_cast<bool>(ReadInteger(fields, expected.Type).value_or(0));
            break;
        case SlotType::Int:
            *reinterpret_cast<int*>(field) = static_cast<int>(ReadInteger(fields, expected.Type).value_or(0));
            break;
        case SlotType::Long:
            *reinterpret_cast<int64_t*>(field) = ReadInteger(fields, expected.Type).value_or(0);
            break;
        case SlotType::String:
            AssignText(*reinterpret_cast<std::string*>(field),
                       fields.ReadBytes(static_cast<uint32_t>(readVarInt(fields))));
            break;
        case SlotType::IntArray:
            if (!read.Arrays.Read(expected.Slot, fields))
                return std::nullopt;
            break;
        default:
            return std::nullopt;
        }
    }
    if (step > 0) {
        read.Seen = shape.steps[step - 1].SeenAfter;
        read.PrimitiveBytes = shape.steps[step - 1].PrimitiveBytesAfter;
    }
    return step;
}

void SyncModel::Follow(RecordShape& shape, size_t step, int key, WireType type, size_t index,
                       const FieldsRead& read) const
{
    const Slot& slot = layout->Slots()[index];
    shape.steps[step] = {static_cast<uint8_t>(key),         type,      slot.Type,          static_cast<uint8_t>(index),
                         static_cast<int32_t>(slot.Offset), read.Seen, read.PrimitiveBytes};
    shape.count = step + 1;
}

bool SyncModel::SyncFields(TovBinaryReader& fields, size_t primitiveBytes, RecordShape& shape)
{
    const std::span<const Slot> slots = layout->Slots();
    if (slots.size() > MaxEncodedSlots)
        return false;
    if (shape.layout != layout || shape.primitiveBytes != primitiveBytes) {
        shape.layout = layout;
        shape.primitiveBytes = primitiveBytes;
        shape.count = 0;
    }
    FieldsRead read(primitiveBytes);
    try {
        // As long as the fields are those of the last record, their first two bytes are compared, not read.
        const std::optional<size_t> shaped = SyncShapedFields(fields, shape, read);
        if (!shaped)
            return false;
        size_t step = *shaped;
        size_t next = step == 0 ? 0 : shape.steps[step - 1].Slot + size_t{1};
        // From the first field that differs, the shape follows this record, up to a field that it cannot hold.
        shape.count = step;
        bool following = true;
        while (fields.available() > 0) {
            const int key = readVarInt(fields);
            const auto type = static_cast<WireType>(fields.ReadByte());
            const std::optional<FieldGroup> group = GroupOf(type);
            if (!group)
                return false;
            // Fields mostly come in the order of their keys, so the slot after the last one is tried first.
            const size_t index = layout->IndexOf(FieldTag(*group, key), next);
            if (index == slots.size())
                return false;
            if (!TakeField(index, *group, type, fields, read))
                return false;
            // Only a key of one byte is compared as one.
            following = following && step < MaxEncodedSlots && key >= 0 && key < VarIntContinues;
            if (following)
                Follow(shape, step++, key, type, index, read);
            next = index + 1;
        }
    } catch (const std::logic_error&) {
        return false;
    }
    CountSync();
    // An array's key read again with another kind has failed the record by now, so every array read is its field's.
    for (uint64_t arrays = read.Arrays.Slots(); arrays != 0; arrays &= arrays - 1) {
        const auto index = static_cast<size_t>(std::countr_zero(arrays));
        auto& array = static_cast<SyncArrayPrimive<int>&>(*Member<ChildPointer>(slots[index]));
        array.ReplaceValues(read.Arrays.Of(index));
        array.CountSync();
    }
    return true;
}

// The encoded path takes a payload of record maps only, in the order of their keys, as the decoded view would
// sync them; anything else is decoded first.
bool SyncModel::SyncsPayloadEncoded(std::span<const uint8_t> payload) const
{
    try {
        TovBinaryReader reader(payload);
        int previous = -1;
        while (reader.available() > 0) {
            const int tag = FieldTag(FieldGroup::Object, readVarInt(reader));
            if (static_cast<WireType>(reader.ReadByte()) != WireType::ObjectArray || tag <= previous)
                return false;
            const Slot* slot = layout->Find(tag);
            if (!slot || slot->Type != SlotType::Records)
                return false;
            previous = tag;
            size_t requested = payload.size() - reader.available();
            for (size_t count = readCount(reader); count > 0; --count) {
                const size_t ahead =
                    payload.size() - reader.available() + std::min(PrefetchDistance, reader.available());
                for (; requested < ahead; requested += CacheLine)
                    __builtin_prefetch(payload.data() + requested);
                reader.ReadBytes(readCount(reader));
            }
        }
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

bool SyncModel::SyncPayload(std::span<const uint8_t> payload)
{
    if (TrySyncEncoded(payload))
        return true;
    MsgDecode decoded;
    const bool intact = decoded.decode(payload);
    Sync(decoded);
    return intact;
}

bool SyncModel::TrySyncEncoded(std::span<const uint8_t> payload)
{
    if (!SyncsPayloadEncoded(payload))
        return false;
    CountSync();
    TovBinaryReader reader(payload);
    while (reader.available() > 0) {
        const int tag = FieldTag(FieldGroup::Object, readVarInt(reader));
        reader.ReadByte();
        EncodedObjects elements(reader, readCount(reader));
        Child(*layout->Find(tag))->SyncObjects(elements);
        while (!elements.AtEnd())
            elements.Next();
    }
    return true;
}

void SyncModel::NetSync(const MsgDecode& element)
{
    const int64_t key = element.getLong(PROP_SYNC_KEY);
    if (key < 0 || key >= FieldKeyCount)
        return;
    if (const Slot* slot = layout->Find(FieldTag(FieldGroup::Object, static_cast<int>(key))))
        Child(*slot)->Sync(element);
}

// The encoded path takes an element that names its child first, with an int, and then holds only what the child's
// own encoded path takes; anything else is decoded, at the depth it has inside its message.
void SyncModel::NetSync(std::span<const uint8_t> element)
{
    try {
        TovBinaryReader reader(element);
        if (readVarInt(reader) == PROP_SYNC_KEY && static_cast<WireType>(reader.ReadByte()) == WireType::Int) {
            const int key = readVarInt(reader);
            const Slot* slot =
                key >= 0 && key < FieldKeyCount ? layout->Find(FieldTag(FieldGroup::Object, key)) : nullptr;
            if (!slot)
                return;
            // A child that declares the key's own field would take it from the decoded view.
            auto* child = static_cast<SyncModel*>(slot->Type == SlotType::Model ? Child(*slot) : nullptr);
            if (child && !child->layout->Find(FieldTag(FieldGroup::Primitive, PROP_SYNC_KEY)) &&
                child->TrySyncEncoded(element.subspan(element.size() - reader.available())))
                return;
        }
    } catch (const std::logic_error&) {
    }
    MsgDecode decoded;
    decoded.decode(element, 1);
    NetSync(decoded);
}

void SyncModel::SyncPrimitve(int key, int value)
{
    const Slot* slot = layout->Find(FieldTag(FieldGroup::Primitive, key));
    if (!slot)
        return;
    if (slot->Type == SlotType::Bool)
        Member<bool>(*slot) = value != 0;
    else if (slot->Type == SlotType::Int)
        Member<int>(*slot) = value;
    else
        Member<int64_t>(*slot) = value;
}

void SyncModel::CopyFrom(const SyncModel& source)
{
    const std::span<const Slot> slots = layout->Slots();
    const std::span<const Slot> sourceSlots = source.layout->Slots();
    const auto sameField = [](const Slot& mine, const Slot& theirs) {
        return mine.Tag == theirs.Tag && mine.Type == theirs.Type;
    };
    if (!std::ranges::equal(slots, sourceSlots, sameField))
        throw std::logic_error("A model can only be copied from one with the same fields");
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& mine = slots[i];
        const Slot& theirs = sourceSlots[i];
        switch (mine.Type) {
        case SlotType::Bool:
            Member<bool>(mine) = source.Member<bool>(theirs);
            break;
        case SlotType::Int:
            Member<int>(mine) = source.Member<int>(theirs);
            break;
        case SlotType::Long:
            Member<int64_t>(mine) = source.Member<int64_t>(theirs);
            break;
        case SlotType::String:
            Member<std::string>(mine) = source.Member<std::string>(theirs);
            break;
        case SlotType::Child:
        case SlotType::IntArray:
        case SlotType::Records:
        case SlotType::Model:
            Member<ChildPointer>(mine) = source.Member<ChildPointer>(theirs);
            break;
        }
    }
}

void SyncModel::OnFlagSynced(int flag)
{
    for (const Slot& slot : layout->Slots()) {
        if (SyncObject* child = Child(slot))
            child->SetSyncFlag(flag);
    }
}

void SyncModel::Declare(int key, bool& field)
{
    Add(FieldGroup::Primitive, key, SlotType::Bool, &field);
}

void SyncModel::Declare(int key, int& field)
{
    Add(FieldGroup::Primitive, key, SlotType::Int, &field);
}

void SyncModel::Declare(int key, int64_t& field)
{
    Add(FieldGroup::Primitive, key, SlotType::Long, &field);
}

void SyncModel::Declare(int key, std::string& field)
{
    Add(FieldGroup::String, key, SlotType::String, &field);
}

void SyncModel::Declare(int key, ChildPointer& field, SlotType type)
{
    Add(FieldGroup::Object, key, type, &field);
}

void SyncModel::Add(FieldGroup group, int key, SlotType type, const void* field)
{
    if (layoutKnown)
        return;
    const auto offset = static_cast<const std::byte*>(field) - reinterpret_cast<const std::byte*>(this);
    layout = &layout->With({FieldTag(group, key), type, offset});
}

} // namespace velmor
