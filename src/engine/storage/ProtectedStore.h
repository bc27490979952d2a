#pragma once

#include "engine/storage/KeyValueStore.h"

namespace velmor {

/// Credentials: kept in the system's keyring, or else in an owner-only file apart from the preferences.
class ProtectedStore final : public KeyValueStore {
public:
    using KeyValueStore::KeyValueStore;
};

} // namespace velmor
