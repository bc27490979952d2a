/*
 * Draws one camp: the attack button and target mark appear only on the target, the occupied mark
 * only on a beaten camp, and a locked camp has none.
 */
#include "features/home/conquest/CampaignForceTroop.h"

#include "base/Format.h"
#include "data/tables/battle/PveForceInfo.h"

namespace velmor {

VELMOR_CONTROLLER(CampaignForceTroop);

void CampaignForceTroop::Show(int forceId, int number, Status status)
{
    troopName.SetText(PveForceInfo::Get(forceId).Name);
    troopNum.SetText(ToString(number));
    troop.SetActive(status == Status::Target);
    currentTarget.SetActive(status == Status::Target);
    occupied.SetActive(status == Status::Beaten);
}

} // namespace velmor
