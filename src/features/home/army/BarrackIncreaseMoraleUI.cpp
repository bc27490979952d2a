/*
 * Lets the player spend turns on training to raise morale. The base dialog drives the flow: on a
 * change of leader it asks MakeOffer for the slider's limits, and on any change it asks for the
 * turn cost and the resulting morale. Confirming checks the turns, sends the request and closes on
 * success.
 */
#include "features/home/army/BarrackIncreaseMoraleUI.h"

#include "app/GameFlow.h"
#include "state/models/ClientModel.h"
#include "state/rules/castles/HeroJobs.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(BarrackIncreaseMoraleUI);

void BarrackIncreaseMoraleUI::Show(Ref<CastleModel> castle)
{
    castleData = std::move(castle);
    // Morale outside its scale is the server's muddle; train from within it.
    numMorale = std::clamp(GameFlow::Instance().Client().GameModel().NhietHuyet(), 0, MaxMorale);
    // Must come last: it makes the base class call MakeOffer and RefreshOutcome, which read both
    // castleData and numMorale.
    ResetLeader();
}

void BarrackIncreaseMoraleUI::Confirm()
{
    if (!CheckTurns())
        return;
    const auto onResponse = [this](bool success) {
        if (success)
            Close();
    };
    GameFlow::Instance().NET_LuyenBinh(Amount(), LeaderId(), Owned(onResponse));
}

BarrackJobDialog::Offer BarrackIncreaseMoraleUI::MakeOffer() const
{
    const ClientModel& client = GameFlow::Instance().Client();
    const int fullTraining = ExecuteRange();
    // Training cannot go past the maximum. If a full training adds 30 and morale is 10 short of
    // the top, 10 is usable; at the top it is 0.
    const int usable = std::min(fullTraining, MaxMorale - numMorale);

    int affordable = usable;
    // When the turns do not cover the usable amount, the suggestion drops to what they can buy.
    // The slider's limit stays at the usable amount.
    if (client.RealTurns() < DataHelper::TurnToIncreaseMorale(usable, fullTraining))
        affordable = DataHelper::NumMoraleIncreasedFromTurn(client.RealTurns(), fullTraining);
    // The tutorial has the player move the slider.
    return {.Range = usable, .Usable = usable, .Suggested = client.IsTutorialFinished() ? affordable : 0};
}

int BarrackIncreaseMoraleUI::TurnCost() const
{
    // The price is worked out against a full training, not against the smaller usable amount.
    return DataHelper::TurnToIncreaseMorale(Amount(), ExecuteRange());
}

void BarrackIncreaseMoraleUI::RefreshOutcome() const
{
    moraleAfter->Show(numMorale + Amount());
}

int BarrackIncreaseMoraleUI::ExecuteRange() const
{
    return DataHelper::LuyenBinhNhietHuyet(*castleData, GameFlow::Instance().Client()) +
           DataHelper::MaxIncreaseMoraleOfHero(Leader(), *castleData);
}

} // namespace velmor
