/*
 * Fills both purses with fixed starting merit and purchase counts, and gives the DovavOzu one an
 * item.
 */
#include "sandbox/world/WarPanelWorld.h"

namespace velmor::sandbox {

WarPanels StartingWarPanels()
{
    WarPanels panels;
    panels.GuildWar = {.Merit = 180, .ResBought = {{1, 1}, {2, 3}}, .CashBought = {{1, 1}}};
    panels.DovavOzu = {.Merit = 120, .ResBought = {{3, 1}}, .Items = {{65, 1}}};
    return panels;
}

} // namespace velmor::sandbox
