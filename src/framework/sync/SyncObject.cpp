/*
 * Counts syncs, hands out the encoded elements of an array one after another, and holds a reset
 * request until it is taken.
 */
#include "framework/sync/SyncObject.h"

#include "framework/net/codec/MsgDecode.h"
#include "framework/net/codec/WireFormat.h"

namespace velmor {

SyncObject::~SyncObject() = default;

void SyncObject::Sync(const MsgValue&)
{
    ++version;
}

std::span<const uint8_t> EncodedObjects::Next()
{
    ++taken;
    return reader.ReadBytes(readCount(reader));
}

// Not reached: a field type that does not sync encoded objects itself is synced from the decoded view.
void SyncObject::SyncObjects(EncodedObjects& elements)
{
    std::vector<const MsgDecode*> objects;
    // Sized once and never grown, so the pointers gathered below stay valid.
    std::vector<MsgDecode> decoded(elements.Count());
    for (MsgDecode& object : decoded) {
        const auto bytes = elements.Next();
        object.decode(bytes, 1);
        objects.push_back(bytes.empty() ? nullptr : &object);
    }
    Sync(MsgValue(std::span<const MsgDecode* const>(objects)));
}

void SyncObject::SetSyncFlag(int flag)
{
    if (usedSyncFlag)
        syncFlag |= static_cast<uint8_t>(flag);
    // Runs even where the flag is not used, so an override can still pass it on.
    OnFlagSynced(flag);
}

void SyncObject::OnFlagSynced(int) {}

bool SyncObject::TakeResetFlag()
{
    const bool reset = (syncFlag & FLAG_SYNC_RESET) != 0;
    // Clears only this bit, so a second call returns false until the flag is set again.
    syncFlag &= static_cast<uint8_t>(~FLAG_SYNC_RESET);
    return reset;
}

} // namespace velmor
