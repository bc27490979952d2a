#include "features/battle/forces/OpenForceSetup.h"

#include "features/battle/forces/SetupFightingBaseUI.h"
#include "state/models/battle/ArmyForceParams.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void OpenForceSetup(const ForceSetupOffer& offer, const ArmyForceParams& force,
                    Callback<const ArmyForceParams&, Callback<>> onConfirm)
{
    GameUI& ui = GameUI::Instance();
    // The dialog's own copy: the force may be synced again while the dialog is open.
    const auto fill = [offer, shown = force.Clone<ArmyForceParams>(), onConfirm](SetupFightingBaseUI& dialog) {
        const auto confirm = [onConfirm, &dialog](const ArmyForceParams& edited) {
            onConfirm(edited, dialog.Owned([&dialog] { dialog.Close(); }));
        };
        dialog.ShowSetup(offer.MapId, offer.BaseId, offer.Soldiers, offer.NumBases, *shown, offer.Heroes,
                         dialog.Owned(confirm));
    };
    OpenDialog<SetupFightingBaseUI>("UI/SetupFightingBaseUI", ui.Owned(fill));
}

} // namespace velmor
