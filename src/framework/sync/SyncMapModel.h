#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/SyncMap.h"

namespace velmor {

/// What each payload of a SyncMapModel carries besides the element's own fields.
struct SyncMapHeader {
    static constexpr int PROP_HEADER_ID = 123;
    static constexpr int PROP_HEADER_SYNC_STATE = 124;
    enum State { ADD, MODIFY, REMOVE, CLEAR };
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
        for (const MsgDecode* payload : value.AsObjects()) {
            if (payload)
                Apply(*payload);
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

    Ref<T> FindOrAdd(int id)
    {
        Ref<T> element = this->Get(id);
        if (!element) {
            element = MakeRef<T>();
            this->entries.Set(id, element);
            OnElementAdded(id, element);
        }
        return element;
    }
};

} // namespace velmor
