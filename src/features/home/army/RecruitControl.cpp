/*
 * Shows one soldier type's recruiting countdown and handles its paid skip. Show picks the type,
 * RefreshTimer follows the server's clock, and the two signals leave the reaction to the owner.
 */
#include "features/home/army/RecruitControl.h"

#include "app/GameFlow.h"
#include "features/home/buildings/speed_up/ConfirmSpeedUp.h"
#include "state/models/ClientModel.h"
#include "state/rules/castles/Construction.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(RecruitControl);

void RecruitControl::Show(SoldierType type)
{
    soldierType = type;
    RefreshTimer();
}

void RecruitControl::RefreshTimer()
{
    const int remaining = SecondsLeft();
    // Runs every frame, so the texts are rebuilt only when the whole second changes.
    if (!secondsLeft.Changed(remaining))
        return;
    GetNode().SetProperty("running", remaining > 0);
    // A wait of years reads in days, so that it still fits beside its button.
    recruitTimer.SetText(remaining < UIHelper::LongestClockSeconds ? UIHelper::RunningTimer(remaining)
                                                                   : UIHelper::RunningTimer2(remaining));
}

int RecruitControl::SecondsLeft() const
{
    const ClientModel& client = GameFlow::Instance().Client();
    return std::max(client.GameModel().MoBinhTimer(soldierType, client.ServerNow()), 0);
}

void RecruitControl::SkipMobinh()
{
    // The price is fixed at the press. The same figure is confirmed and sent, even if the
    // countdown goes on while the player decides.
    const int cash = DataHelper::CashToSkipUpgradeBuilding(SecondsLeft());
    const auto send = [type = soldierType, cash](Callback<bool> onResponse) {
        GameFlow::Instance().NET_SkipMobinhTime(type, cash, std::move(onResponse));
    };
    ConfirmSpeedUp(cash, Owned(send), Owned([this] { OnSkipped(); }));
}

} // namespace velmor
