#pragma once

namespace velmor {

class ClientModel;

namespace ForcePowerHelper {

// The highest level, 0 to 5, to which the player has researched the hit points or damage of any kind of soldier.
int findMaxLevelOfHpResearch(const ClientModel& client);
int findMaxLevelOfDMGResearch(const ClientModel& client);

} // namespace ForcePowerHelper

} // namespace velmor
