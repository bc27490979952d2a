#pragma once

#include "engine/storage/KeyValueStore.h"

namespace velmor {

/// The choices made on this device. Stored in the clear: credentials belong in the ProtectedStore.
class Preferences final : public KeyValueStore {
public:
    using KeyValueStore::KeyValueStore;
};

} // namespace velmor
