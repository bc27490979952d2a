#pragma once

#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/SyncArrayObject.h"

namespace velmor {

/// A new record from the field; an empty record when the field is absent.
template <class Record>
Ref<Record> ReadRecord(const MsgDecode& de, int key)
{
    auto record = MakeRef<Record>();
    record->Sync(de.getObject(key));
    return record;
}

/// Null when the field is absent.
template <class Record>
Ref<Record> ReadOptionalRecord(const MsgDecode& de, int key)
{
    return de.getBinary(key) ? ReadRecord<Record>(de, key) : nullptr;
}

template <class Record>
std::vector<Ref<Record>> ReadRecords(const MsgDecode& de, int key)
{
    return ReadRecord<SyncArrayObject<Record>>(de, key)->OriginalValues();
}

} // namespace velmor
