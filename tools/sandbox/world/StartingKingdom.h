#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// The one guild of the sandbox, which every new role belongs to.
constexpr int SandboxGuildId = 1;
constexpr const char* SandboxGuildName = "Lantern Watch";
constexpr int SandboxGuildType = 1;

/// A kingdom in mid-game: something to show on every screen, and room to act on each.
Role StartingKingdom(const std::string& userId, const std::string& name, int kingdomId, int64_t now);

} // namespace velmor::sandbox
