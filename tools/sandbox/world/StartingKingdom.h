#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// The one guild of the sandbox, which every new role belongs to.
constexpr int SandboxGuildId = 1;
constexpr const char* SandboxGuildName = "Lantern Watch";
constexpr int SandboxGuildType = 1;

/// A kingdom in mid-game: something to show on every screen, and room to act on each.
/// Its player has finished the tutorial, taken its reward and seen the screens' own tutorials.
Role StartingKingdom(const std::string& userId, const std::string& name, int kingdomId, int64_t now,
                     const ArenaPace& arenaPace = UsualArenaPace);

/// Makes it a new player's: the tutorial to play from its start, no screen's tutorial seen, and the castle that the
/// tutorial conquers still under conquest.
void BeginTutorial(Role& role);
/// The castle is lost again and waits to be conquered, with no hero posted or at work there.
void ReleaseCastle(Role& role, int castleId);

} // namespace velmor::sandbox
