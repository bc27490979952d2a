#include "framework/sync/SyncModel.h"

#include <algorithm>
#include <atomic>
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

} // namespace

enum class SyncModel::SlotType : uint8_t { Bool, Int, Long, String, Child };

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

SyncModel::SyncModel() : layout(&Layout::Empty()) {}

SyncModel::~SyncModel() = default;

template <class T>
T& SyncModel::Member(const Slot& slot) const
{
    const auto* model = reinterpret_cast<const std::byte*>(this);
    return *reinterpret_cast<T*>(const_cast<std::byte*>(model + slot.Offset));
}

SyncObject* SyncModel::Child(const Slot& slot) const
{
    return slot.Type == SlotType::Child ? Member<ChildPointer>(slot).get() : nullptr;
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

void SyncModel::NetSync(const MsgDecode& element)
{
    const int64_t key = element.getLong(PROP_SYNC_KEY);
    if (key < 0 || key >= FieldKeyCount)
        return;
    if (const Slot* slot = layout->Find(FieldTag(FieldGroup::Object, static_cast<int>(key))))
        Child(*slot)->Sync(element);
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

void SyncModel::Declare(int key, ChildPointer& field)
{
    Add(FieldGroup::Object, key, SlotType::Child, &field);
}

void SyncModel::Add(FieldGroup group, int key, SlotType type, const void* field)
{
    const auto offset = static_cast<const std::byte*>(field) - reinterpret_cast<const std::byte*>(this);
    layout = &layout->With({FieldTag(group, key), type, offset});
}

} // namespace velmor
