/*
 * Fills in the turn interval and limit once at creation, from the same GameModel constants that
 * the home's turn bar counts with.
 */
#include "features/home/screen/TurnDetailUI.h"

#include "framework/ui/StringHelper.h"
#include "state/models/player/GameModel.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(TurnDetailUI);

void TurnDetailUI::OnCreate()
{
    interval.SetText(UIHelper::RunningTimer3(GameModel::SecondsPerTurn));
    limit.SetText(StringHelper::FormatNumberDecimal(GameModel::TURN_MAX));
}

} // namespace velmor
