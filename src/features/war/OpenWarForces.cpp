/*
 * Opens the force editor on a clone of the caller's force and passes each confirmed version back
 * to the caller.
 */
#include "features/war/OpenWarForces.h"

#include "features/war/forces/SetupGuildWarUI.h"
#include "state/models/battle/ArmyForceParams.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void OpenWarForceSetup(const WarForceSetup& setup)
{
    // The copy is taken now: the synced force may change before the dialog opens.
    const Ref<ArmyForceParams> force = setup.Force.Clone<ArmyForceParams>();
    OpenDialog<SetupGuildWarUI>(
        "UI/SetupGuildWarUI",
        GameUI::Instance().Owned([force, confirm = setup.OnConfirm, mapName = setup.MapName](SetupGuildWarUI& dialog) {
            dialog.ShowSetup(*force, dialog.Owned([confirm, &dialog](const ArmyForceParams& edited) {
                // The dialog does not close itself here; the caller receives Close as a callback
                // and decides when to run it.
                confirm(edited, dialog.Owned(&SetupGuildWarUI::Close));
            }));
            // Comes after ShowSetup, which mounts the map that takes the name.
            if (!mapName.empty())
                dialog.SetNPCMapName(mapName);
        }),
        setup.OnClosed);
}

} // namespace velmor
