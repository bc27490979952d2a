#pragma once

#include "framework/sync/ModelPool.h"
#include "framework/sync/SyncList.h"

namespace velmor {

/// Records that keep their identity by position: each merges the payload at its place.
template <class T>
class SyncArrayObject : public SyncList<T> {
public:
    void Sync(const MsgValue& value) override
    {
        SyncObject::Sync(value);
        if (!this->IsList(value))
            return;
        const auto payloads = value.AsObjects();
        auto& list = this->elements;
        while (list.size() < payloads.size())
            list.push_back(MakeModel<T>());
        list.resize(payloads.size());
        for (size_t i = 0; i < payloads.size(); ++i)
            list[i]->Sync(payloads[i]);
    }
};

} // namespace velmor
