#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/ModelPool.h"
#include "framework/sync/SyncMap.h"
#include "framework/sync/SyncModel.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace velmor {

/// What each payload of a SyncMapModel carries besides the element's own fields.
struct SyncMapHeader {
    static constexpr int PROP_HEADER_ID = 123;
    static constexpr int PROP_HEADER_SYNC_STATE = 124;
    enum State { ADD, MODIFY, REMOVE, CLEAR };

    struct Header {
        int Id;
        int State;
    };
    /// What the two ints of a header count against an object's limit on primitives.
    static constexpr size_t HeaderPrimitiveBytes = 2 * primitiveWidth(WireType::Int);

    /// The header when it opens the encoded payload, id first, as the server sends it; the fields then follow.
    /// Inline: it is read for every record.
    static std::optional<Header> ReadLeadingHeader(TovBinaryReader& fields)
    {
        try {
            const std::optional<int> id = ReadLeadingInt(fields, PROP_HEADER_ID);
            if (!id)
                return std::nullopt;
            const std::optional<int> state = ReadLeadingInt(fields, PROP_HEADER_SYNC_STATE);
            if (!state)
                return std::nullopt;
            return Header{*id, *state};
        } catch (const std::logic_error&) {
            return std::nullopt;
        }
    }

private:
    // Only the key and the int types that an int header can come in: anything else is left to the decoded view.
    static std::optional<int> ReadLeadingInt(TovBinaryReader& fields, int key)
    {
        if (readVarInt(fields) != key)
            return std::nullopt;
        const auto type = static_cast<WireType>(fields.ReadByte());
        if (type == WireType::Int)
            return readVarInt(fields);
        if (type == WireType::NegativeInt)
            return decodeZigZag32(readVarInt(fields));
        return std::nullopt;
    }
};

/// Models by id, added, changed and removed one by one.
template <class T>
class SyncMapModel : public SyncMap<Ref<T>>, public SyncMapHeader {
public:
    /// Raised before any data reach the new element.
    Callback<int, Ref<T>> OnElementAdded;

    void Sync(const MsgValue& value) override
    {
        SyncObject::Sync(value);
        if (this->TakeResetFlag())
            this->entries.Clear();
        const auto payloads = value.AsObjects();
        Reserve(payloads.size());
        for (const MsgDecode* payload : payloads) {
            if (payload)
                Apply(*payload);
        }
    }

    void SyncObjects(EncodedObjects& elements) override
    {
        SyncObject::Sync(MsgValue());
        if (this->TakeResetFlag())
            this->entries.Clear();
        Reserve(elements.Count());
        while (!elements.AtEnd()) {
            const std::span<const uint8_t> payload = elements.Next();
            if (!payload.empty())
                ApplyEncoded(payload, elements.ReadableEnd());
        }
    }

    template <class Self = SyncMapModel>
    Ref<Self> Clone() const
    {
        auto clone = MakeRef<Self>();
        SyncMapModel& map = *clone;
        for (const auto& [id, element] : *this)
            map.entries.Set(id, element->template Clone<T>());
        map.CopyVersion(*this);
        return clone;
    }

private:
    // Most batches hold the whole map again or fill an empty one.
    void Reserve(size_t arriving) { this->entries.Reserve(std::max(this->entries.size(), arriving)); }

    // A payload that the encoded path does not mirror exactly is decoded first, at its depth inside the message.
    static MsgDecode Decoded(std::span<const uint8_t> payload)
    {
        MsgDecode decoded;
        decoded.decode(payload, 1);
        return decoded;
    }

    void ApplyEncoded(std::span<const uint8_t> payload, const uint8_t* readableEnd)
    {
        TovBinaryReader fields(payload, readableEnd);
        const std::optional<Header> header = ReadLeadingHeader(fields);
        if (!header) {
            Apply(Decoded(payload));
        } else if (header->State == CLEAR) {
            this->entries.Clear();
        } else if (header->State == REMOVE) {
            this->entries.Remove(header->Id);
        } else {
            // Syncing plain fields runs no callback, so a known record needs no reference of its own meanwhile.
            const Ref<T>* known = this->entries.Find(header->Id);
            Ref<T> added = known ? Ref<T>() : FindOrAdd(header->Id);
            if constexpr (PlainSync<T>) {
                if (!recordShape)
                    recordShape = std::make_unique<SyncModel::RecordShape>();
                if ((known ? **known : *added).SyncFields(fields, HeaderPrimitiveBytes, *recordShape))
                    return;
            }
            const Ref<T> element = known ? *known : added;
            element->Sync(Decoded(payload));
        }
    }

    void Apply(const MsgDecode& payload)
    {
        // Cut short, a wider id or state would name another record or another change.
        const std::optional<int> exactId = payload.getIntExact(PROP_HEADER_ID);
        const std::optional<int> exactState = payload.getIntExact(PROP_HEADER_SYNC_STATE);
        if (!exactId || !exactState)
            return;
        const int id = *exactId;
        const int state = *exactState;
        if (state == CLEAR)
            this->entries.Clear();
        else if (state == REMOVE)
            this->entries.Remove(id);
        else
            FindOrAdd(id)->Sync(payload);
    }

    Ref<T> NewRecord()
    {
        if constexpr (std::derived_from<T, SyncModel>) {
            std::shared_ptr<T> element = SyncModel::MakeWithLayout<T>(recordLayout);
            recordLayout = element->GetLayout();
            return Ref<T>(std::move(element));
        } else {
            return MakeModel<T>();
        }
    }

    /// The layout of this map's records once one is made.
    SyncModel::LayoutHandle recordLayout = nullptr;
    /// The fields of the record synced last, which the next one most likely repeats. Made with the first record
    /// synced from its bytes: maps are many, and most never are.
    std::unique_ptr<SyncModel::RecordShape> recordShape;

    // The reference keeps the record alive through a sync that removes it from the map.
    Ref<T> FindOrAdd(int id)
    {
        if (const Ref<T>* known = this->entries.Find(id))
            return *known;
        Ref<T> element = NewRecord();
        this->entries.Set(id, element);
        OnElementAdded(id, element);
        return element;
    }
};

} // namespace velmor
