#pragma once

#include "base/Ref.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/net/codec/WireFormat.h"
#include "framework/sync/ModelPool.h"
#include "framework/sync/SyncObject.h"

#include <array>
#include <concepts>
#include <optional>

namespace velmor {

template <class T>
class Field;
template <class T>
class SyncArrayPrimive;
template <class T>
class SyncMapModel;

/// A record whose members are declared as `Field<T> Name{this, key};`.
class SyncModel : public SyncObject {
public:
    /// The key of a root sync element that names the child it is meant for.
    static constexpr int PROP_SYNC_KEY = 125;

    SyncModel();
    ~SyncModel() override;

    /// Changes only the fields that the value carries: numbers, then strings, then children by ascending key.
    void Sync(const MsgValue& value) override;
    /// Hands one root element to the child that it names.
    void NetSync(const MsgDecode& element);
    /// The same from the element's bytes, straight into the child's records where its class allows it.
    void NetSync(std::span<const uint8_t> element);
    /// The keys and kinds of the fields that the last record of a map came with, in their order. The records of a
    /// batch mostly carry the same fields, so each field's slot is known from its first two bytes, and only a field
    /// that differs is looked up.
    class RecordShape;

    /// Syncs from a record's encoded fields, after `primitiveBytes` of header, as Sync of its decoded view would.
    /// False at the first thing it does not mirror exactly (an unknown key, another kind, damage): some fields may be
    /// written by then, and the caller syncs from the decoded view, which writes them again. No version is counted
    /// unless it succeeds. The shape is the one of the record synced before, and becomes this one's.
    bool SyncFields(TovBinaryReader& fields, size_t primitiveBytes, RecordShape& shape);
    /// Decodes the payload and syncs from it; the result is MsgDecode::decode's. Use DecodeAndSync.
    bool SyncPayload(std::span<const uint8_t> payload);

    /// The one local write: sets an integer field and leaves Version alone.
    void SyncPrimitve(int key, int value);

    /// Children end up shared with the source, which must declare the same fields.
    void CopyFrom(const SyncModel& source);

    template <class Self>
    Ref<Self> Clone() const
    {
        auto clone = MakeRef<Self>();
        clone->CopyFrom(*this);
        return clone;
    }

protected:
    void OnFlagSynced(int flag) override;

private:
    template <class T>
    friend class Field;
    struct Slot;
    class Layout;

public:
    /// The fields of a class, as every instance of it declares them.
    using LayoutHandle = const Layout*;

    LayoutHandle GetLayout() const { return layout; }

    /// A model of class T, whose fields are `known` unless that is null. A map that makes thousands of records of one
    /// class hands over the layout of the first, so that the others need not find it again field by field.
    template <class T>
    static std::shared_ptr<T> MakeWithLayout(LayoutHandle known)
    {
        const ExpectedLayout expected(known);
        return MakeModel<T>();
    }

private:
    // Taken by the next model made on this thread, which is the one that MakeWithLayout makes.
    struct ExpectedLayout {
        explicit ExpectedLayout(LayoutHandle known);
        ~ExpectedLayout();
    };

    class PendingInts;
    /// The fields that the encoded path has seen are one bit each.
    static constexpr size_t MaxEncodedSlots = 64;
    /// IntArray, Records and Model are children whose exact class the encoded path mirrors.
    enum class SlotType : uint8_t { Bool, Int, Long, String, Child, IntArray, Records, Model };

    void Declare(int key, bool& field);
    void Declare(int key, int& field);
    void Declare(int key, int64_t& field);
    void Declare(int key, std::string& field);
    void Declare(int key, std::shared_ptr<SyncObject>& field, SlotType type);
    struct FieldsRead;
    bool AssignEncoded(size_t index, WireType type, TovBinaryReader& fields, PendingInts& arrays);
    bool TakeField(size_t index, FieldGroup group, WireType type, TovBinaryReader& fields, FieldsRead& read);
    /// Syncs the fields that repeat the shape's, from the first on; the count of them, or none on a failure.
    std::optional<size_t> SyncShapedFields(TovBinaryReader& fields, const RecordShape& shape, FieldsRead& read);
    void Follow(RecordShape& shape, size_t step, int key, WireType type, size_t index, const FieldsRead& read) const;
    bool SyncsPayloadEncoded(std::span<const uint8_t> payload) const;
    /// Syncs as SyncPayload's encoded path does, or returns false having changed nothing.
    bool TrySyncEncoded(std::span<const uint8_t> payload);
    void Add(FieldGroup group, int key, SlotType type, const void* field);
    void Assign(const Slot& slot, const MsgValue& value);
    SyncObject* Child(const Slot& slot) const;
    template <class T>
    T& Member(const Slot& slot) const;

    /// Set when the layout was known before the fields were declared, which then add nothing.
    bool layoutKnown;
    /// The fields in the order of MsgDecode::Fields, so that a sync is one walk over both.
    /// Every model that declares the same fields in the same order shares one.
    const Layout* layout;
};

class SyncModel::RecordShape {
private:
    friend class SyncModel;
    /// A field as the last record had it, with what the record had read by the end of it.
    struct Step {
        uint8_t Key;
        WireType Type;
        SlotType Field;
        uint8_t Slot;
        int32_t Offset;
        uint64_t SeenAfter;
        size_t PrimitiveBytesAfter;
    };
    /// The layout whose slots the steps name, and the header's bytes that they count on.
    const Layout* layout = nullptr;
    size_t primitiveBytes = 0;
    std::array<Step, MaxEncodedSlots> steps;
    size_t count = 0;
};

/// True for a model class whose Sync is SyncModel's own, which the encoded path mirrors.
template <class Model>
concept PlainSync = std::same_as<decltype(&Model::Sync), void (SyncModel::*)(const MsgValue&)>;

/// Decodes a payload and syncs the model from it, as MsgDecode::decode then Sync do. The records of maps are
/// written straight from the bytes where their classes allow it, without a decoded view of the whole payload.
template <class Model>
bool DecodeAndSync(Model& model, std::span<const uint8_t> payload)
{
    if constexpr (PlainSync<Model>) {
        return model.SyncPayload(payload);
    } else {
        MsgDecode decoded;
        const bool intact = decoded.decode(payload);
        model.Sync(decoded);
        return intact;
    }
}

/// Marks a map that is emptied by its first sync after a reconnection.
inline constexpr bool UseSyncFlag = true;

/// A child model or container. It is created with its parent; Share() lets a screen keep it.
template <class T>
class Field {
public:
    // One allocation for the child and its count, from the pool: a model is made for each record that arrives.
    Field(SyncModel* model, int key, bool useSyncFlag = false) : child(MakeModel<T>())
    {
        child->SetUseSyncFlag(useSyncFlag);
        model->Declare(key, child, ChildType());
    }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    T& operator()() { return static_cast<T&>(*child); }
    const T& operator()() const { return static_cast<const T&>(*child); }
    Ref<T> Share() const { return Ref<T>(std::static_pointer_cast<T>(child)); }

private:
    template <class Element>
    static constexpr bool IsRecords(const SyncMapModel<Element>*)
    {
        return std::same_as<decltype(&T::Sync), decltype(&SyncMapModel<Element>::Sync)>;
    }
    static constexpr bool IsRecords(const void*) { return false; }

    // Only an exact class is synced from encoded bytes: a derived one may sync in its own way.
    static constexpr SyncModel::SlotType ChildType()
    {
        if constexpr (std::same_as<T, SyncArrayPrimive<int>>)
            return SyncModel::SlotType::IntArray;
        else if constexpr (IsRecords(static_cast<const T*>(nullptr)))
            return SyncModel::SlotType::Records;
        else if constexpr (std::derived_from<T, SyncModel> && PlainSync<T>)
            return SyncModel::SlotType::Model;
        else
            return SyncModel::SlotType::Child;
    }

    std::shared_ptr<SyncObject> child;
};

template <class T>
concept PlainFieldType =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, int64_t> || std::same_as<T, std::string>;

/// A number or a string.
template <PlainFieldType T>
class Field<T> {
public:
    Field(SyncModel* model, int key) { model->Declare(key, value); }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    std::conditional_t<std::is_integral_v<T>, T, const T&> operator()() const { return value; }

private:
    T value{};
};

} // namespace velmor
