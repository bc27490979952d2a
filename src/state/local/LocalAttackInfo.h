#pragma once

#include "base/Ref.h"

namespace velmor {

class ArmyForceParams;
class ClientModel;
class Preferences;

/// Remembers on this device the force that the player has attacked with.
void SaveLocalAttackInfo(const ArmyForceParams& force, const ClientModel& client, Preferences& preferences);

/// The force to start the next attack from: one troop a base, filled in as far as the remembered force still fits
/// the player's heroes, the soldiers in stock and the map.
Ref<ArmyForceParams> GetLocalAttackInfo(int mapId, int numBases, const ClientModel& client,
                                        const Preferences& preferences);

} // namespace velmor
