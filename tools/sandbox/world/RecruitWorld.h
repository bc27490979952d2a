#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// Tickets and tokens to recruit, summon and patrol with; the hero titles' guide counts as seen.
void OpenRecruiting(Role& role);
/// Takes a hero into the role's service, at level 1.
Hero& JoinHero(Role& role, int heroId);

} // namespace velmor::sandbox
