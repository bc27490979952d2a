#include "framework/sync/SyncModel.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace velmor {
namespace {

using ChildPointer = std::shared_ptr<SyncObject>;

// Enough for most records to need one allocation.
constexpr size_t TypicalFieldCount = 12;

template <std::integral T>
void Assign(T& field, const MsgValue& value)
{
    if (value.GetKind() == MsgValue::Kind::Integer)
        field = static_cast<T>(value.AsInteger());
}

void Assign(std::string& field, const MsgValue& value)
{
    field = value.AsString();
}

void Assign(const ChildPointer& child, const MsgValue& value)
{
    child->Sync(value);
}

} // namespace

struct SyncModel::Slot {
    int Tag;
    std::variant<bool*, int*, int64_t*, std::string*, ChildPointer*> Target;

    SyncObject* Child() const
    {
        const auto* child = std::get_if<ChildPointer*>(&Target);
        return child ? (*child)->get() : nullptr;
    }
};

SyncModel::SyncModel()
{
    slots.reserve(TypicalFieldCount);
}

SyncModel::~SyncModel() = default;

void SyncModel::Sync(const MsgValue& value)
{
    SyncObject::Sync(value);
    const MsgDecode* object = value.AsObject();
    if (!object)
        return;
    auto slot = slots.begin();
    for (const MsgEntry& field : object->Fields()) {
        while (slot != slots.end() && slot->Tag < field.Key)
            ++slot;
        if (slot != slots.end() && slot->Tag == field.Key)
            std::visit([&](auto* target) { Assign(*target, field.Value); }, slot->Target);
    }
}

void SyncModel::NetSync(const MsgDecode& element)
{
    const int key = element.getInt(PROP_SYNC_KEY);
    if (key < 0 || key >= FieldKeyCount)
        return;
    if (const Slot* slot = Find(FieldTag(FieldGroup::Object, key)))
        slot->Child()->Sync(element);
}

void SyncModel::SyncPrimitve(int key, int value)
{
    const auto write = [value]<class T>(T* target) {
        if constexpr (std::integral<T>)
            *target = static_cast<T>(value);
    };
    if (const Slot* slot = Find(FieldTag(FieldGroup::Primitive, key)))
        std::visit(write, slot->Target);
}

void SyncModel::CopyFrom(const SyncModel& source)
{
    if (!std::ranges::equal(slots, source.slots, {}, &Slot::Tag, &Slot::Tag))
        throw std::logic_error("A model can only be copied from one with the same fields");
    for (size_t i = 0; i < slots.size(); ++i)
        std::visit([&]<class T>(T* target) { *target = *std::get<T*>(source.slots[i].Target); }, slots[i].Target);
}

void SyncModel::OnFlagSynced(int flag)
{
    for (const Slot& slot : slots) {
        if (SyncObject* child = slot.Child())
            child->SetSyncFlag(flag);
    }
}

void SyncModel::Declare(int key, bool& field)
{
    Add({FieldTag(FieldGroup::Primitive, key), &field});
}

void SyncModel::Declare(int key, int& field)
{
    Add({FieldTag(FieldGroup::Primitive, key), &field});
}

void SyncModel::Declare(int key, int64_t& field)
{
    Add({FieldTag(FieldGroup::Primitive, key), &field});
}

void SyncModel::Declare(int key, std::string& field)
{
    Add({FieldTag(FieldGroup::String, key), &field});
}

void SyncModel::Declare(int key, ChildPointer& field)
{
    Add({FieldTag(FieldGroup::Object, key), &field});
}

void SyncModel::Add(const Slot& slot)
{
    if (slots.empty() || slots.back().Tag < slot.Tag) {
        slots.push_back(slot);
        return;
    }
    const auto place = std::ranges::lower_bound(slots, slot.Tag, {}, &Slot::Tag);
    if (place->Tag == slot.Tag)
        throw std::logic_error("A model declares key " + std::to_string(slot.Tag % FieldKeyCount) + " twice");
    slots.insert(place, slot);
}

const SyncModel::Slot* SyncModel::Find(int tag) const
{
    const auto found = std::ranges::lower_bound(slots, tag, {}, &Slot::Tag);
    return found != slots.end() && found->Tag == tag ? &*found : nullptr;
}

} // namespace velmor
