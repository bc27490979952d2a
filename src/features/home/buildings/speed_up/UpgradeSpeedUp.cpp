/*
 * Ties the speed-up dialog to a building's upgrade. OpenUpgradeSpeedUp describes the building as a
 * target whose finish time is read from the model at each call. When the player wants it done at
 * once, FinishUpgrade works out the price, then asks first or, if it is free, sends straight away;
 * either way the dialog closes only after a success.
 */
#include "features/home/buildings/speed_up/UpgradeSpeedUp.h"

#include "app/GameFlow.h"
#include "features/home/buildings/speed_up/ConfirmSpeedUp.h"
#include "features/home/buildings/speed_up/SkipTimeItemUI.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/BuildingModel.h"
#include "state/rules/castles/Construction.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {
namespace {

void FinishUpgrade(SkipTimeItemUI& dialog, int castleId, const BuildingModel& building)
{
    const ClientModel& client = GameFlow::Instance().Client();
    // Taken from the model at the moment of the tap, not from the dialog's label. With a free
    // limit of 300, 300 seconds left cost nothing and 301 are charged.
    const int left = building.UpgradeTimer(client.ServerNow());
    const bool isFree = left <= DataHelper::FreeSkipSeconds(client);
    const int cash = isFree ? 0 : DataHelper::CashToSkipUpgradeBuilding(left);
    // Copies the id and price, so a later reply or confirmation does not depend on the building
    // reference.
    const auto send = [castleId, buildingId = building.Id(), cash](Callback<bool> reply) {
        GameFlow::Instance().NET_SkipUpgradeBuilding(castleId, buildingId, cash, reply);
    };
    if (!isFree)
        return ConfirmSpeedUp(cash, dialog.Owned(send), dialog.Owned(&DialogController::Close));
    send(dialog.Owned([&dialog](bool success) {
        if (success)
            dialog.Close();
    }));
}

} // namespace

void OpenUpgradeSpeedUp(const Owner& opener, int castleId, Ref<BuildingModel> building)
{
    const auto finishNow = [castleId, building](SkipTimeItemUI& dialog) { FinishUpgrade(dialog, castleId, *building); };
    // ResearchId keeps its default of 0, since the timer is a building's. The lambdas hold their
    // own Ref to the building.
    const SpeedUpTarget target{.FinishedAt = [building] { return building->UpgradeFinishedAt(); },
                               .CastleId = castleId,
                               .BuildingId = building->Id(),
                               .OnFinishNow = opener.Owned(finishNow)};
    OpenDialog<SkipTimeItemUI>("UI/SkipTimeItemUI",
                               opener.Owned([target](SkipTimeItemUI& dialog) { dialog.Show(target); }));
}

} // namespace velmor
