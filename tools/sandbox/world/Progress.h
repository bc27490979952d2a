#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

// What the passing of time does to a role.

/// Stores what has been produced, and ends whatever has run out. Comes before every change to a role.
void Settle(Role& role, int64_t now);
/// Ends what has run out, for a role that is already settled.
void FinishTimers(Role& role, int64_t now);
/// When the role next changes by itself in a way that the client cannot work out.
int64_t NextEventAt(const Role& role);

void FinishUpgrade(Role& role, Building& building);
void FinishResearch(Role& role, int researchId);
bool IsResearching(const Role& role, int researchId);

/// Works out every hero's attributes from level, age and equipment.
void RefreshHeroes(Role& role);
std::vector<int> AttributesOf(const Piece& piece);

} // namespace velmor::sandbox
