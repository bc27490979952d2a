/*
 * Opens the base setup dialog on a copy of a force and routes its confirmation to the caller.
 * OpenForceSetup takes a ready offer, while OpenWarCampSetup first builds one from the client's
 * state and then goes through the same function. Confirming alone does not close the dialog,
 * because the closing action travels to the caller as the second argument of onConfirm.
 */
#include "features/battle/forces/OpenForceSetup.h"

#include "app/GameFlow.h"
#include "features/battle/forces/SetupFightingBaseUI.h"
#include "framework/sync/SyncArrayObject.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/dialogs/OpenDialog.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr int WarCampMap = 12;

} // namespace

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
    // The fill holds its own copies of the offer and the callback, so it does not depend on locals
    // such as those that OpenWarCampSetup passes in.
    OpenDialog<SetupFightingBaseUI>("UI/SetupFightingBaseUI", ui.Owned(fill));
}

void OpenWarCampSetup(const ArmyForceParams& force, const SyncArrayObject<HeroModel>& warHeroes,
                      Callback<const ArmyForceParams&, Callback<>> onConfirm)
{
    const ClientModel& client = GameFlow::Instance().Client();
    // The clamp keeps the number of bases from 0 to MAX_TROOPS_SIZE, whatever size the battle data
    // reports.
    ForceSetupOffer offer{.MapId = WarCampMap,
                          .BaseId = 0,
                          .Soldiers = DataHelper::WarSoldiers(client),
                          .NumBases = std::clamp(client.BattleData().TroopSize(), 0, ArmyForceParams::MAX_TROOPS_SIZE)};
    // Cloned heroes keep the dialog's list apart from later changes to the synced array.
    for (const auto& hero : warHeroes)
        offer.Heroes.push_back(hero->Clone<HeroModel>());
    // A base that the server holds no troop for is still the player's to fill: the dialog locks bases it lacks.
    ArmyForceParams shown(offer.NumBases);
    DataHelper::CopyTroops(force, shown);
    OpenForceSetup(offer, shown, std::move(onConfirm));
}

} // namespace velmor
