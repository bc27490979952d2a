#pragma once

#include "framework/sync/ModelPool.h"
#include "framework/sync/SyncList.h"

namespace velmor {

/// Records in server order, made anew by every sync.
template <class T>
class SyncListInstance : public SyncList<T> {
public:
    void Sync(const MsgValue& value) override
    {
        SyncObject::Sync(value);
        if (!this->IsList(value))
            return;
        this->elements.clear();
        for (const MsgDecode* payload : value.AsObjects()) {
            if (payload)
                this->elements.emplace_back(MakeModel<T>())->Sync(payload);
        }
    }
};

} // namespace velmor
