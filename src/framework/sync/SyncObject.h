#pragma once

#include "framework/net/codec/MsgValue.h"
#include "framework/net/codec/TovBinaryReader.h"

namespace velmor {

/// The elements of an object array, still encoded. The caller has checked that every length fits the bytes.
class EncodedObjects {
public:
    EncodedObjects(TovBinaryReader& elements, size_t count) : reader(elements), count(count) {}

    size_t Count() const { return count; }
    /// The next element's bytes, empty for a null element; words may be loaded up to ReadableEnd().
    std::span<const uint8_t> Next();
    bool AtEnd() const { return taken == count; }
    const uint8_t* ReadableEnd() const { return reader.ReadableEnd(); }

private:
    TovBinaryReader& reader;
    size_t count;
    size_t taken = 0;
};

/// The base of everything that mirrors server state. Main thread only. docs/models.md is the guide.
class SyncObject {
public:
    /// Asks the maps that use the flag to drop their elements at their next sync.
    static constexpr int FLAG_SYNC_RESET = 1;

    SyncObject() = default;
    SyncObject(const SyncObject&) = delete;
    SyncObject& operator=(const SyncObject&) = delete;
    virtual ~SyncObject();

    /// Grows with every Sync: a screen redraws when it differs from the one last drawn.
    int Version() const { return version; }

    virtual void Sync(const MsgValue& value);
    /// Does what Sync does with the decoded array. Only the classes that SyncModel's field types pick are called.
    virtual void SyncObjects(EncodedObjects& elements);

    void SetUseSyncFlag(bool used) { usedSyncFlag = used; }
    void SetSyncFlag(int flag);

protected:
    virtual void OnFlagSynced(int flag);
    /// True once for each reset that was asked for.
    bool TakeResetFlag();
    void CopyVersion(const SyncObject& source) { version = source.version; }

private:
    friend class SyncModel;
    /// What every Sync counts, for a sync written field by field.
    void CountSync() { ++version; }

    // Sixteen bytes with the vtable's pointer: thousands of records and their lists each carry one. A derived class's
    // first flag fits in what is left.
    int version = 0;
    uint8_t syncFlag = 0;
    bool usedSyncFlag = false;
};

} // namespace velmor
