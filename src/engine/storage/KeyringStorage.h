#pragma once

#include "engine/storage/Storage.h"

#include <memory>

namespace velmor {

/// One entry of the system's keyring; the owner-only file stands in when no keyring answers.
/// Waits for the keyring while it is made and while it is destroyed, so both belong outside the frame loop.
std::unique_ptr<IStorage> MakeKeyringStorage(const std::string& fallbackFile);

} // namespace velmor
