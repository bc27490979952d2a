/*
 * Shows a castle under conquest and decides which of its troops can be attacked. ShowCastle loads
 * the castle's table entry into `castleInfo`, which the other steps read, and ends in Refresh,
 * which alone redraws the camps when the count of wins changes. Refresh therefore needs a
 * ShowCastle before it, and again after Clean.
 */
#include "features/home/conquest/CastleInprogressDetail.h"

#include "base/Numbers.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/CastleSpecialResourceInfo.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"

#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

constexpr int MaxDifficulty = 10;

// With 2 camps beaten, camps 0 and 1 are Beaten, camp 2 is the Target and those from 3 on are
// Locked.
CampaignForceTroop::Status StatusOf(int camp, int numOccupied)
{
    using enum CampaignForceTroop::Status;
    return camp < numOccupied ? Beaten : camp == numOccupied ? Target : Locked;
}

} // namespace

VELMOR_CONTROLLER(CastleInprogressDetail);

void CastleInprogressDetail::OnCreate()
{
    // Each handler captures its own `camp` by value, so a button reports its index and not the
    // loop's last one.
    for (int camp = 0; camp < troops.Count(); ++camp)
        troops[camp].OnAttack = Owned([this, camp] { OnAttackTroop(camp); });
}

void CastleInprogressDetail::ShowCastle(int id, int numOccupied)
{
    castleInfo = CastleInfo::Share(id);
    castleName.SetText(castleInfo->Name);
    background.SetSprite(UIHelper::GetCastleBackground2(castleInfo->Background));
    ShowDifficulty();
    ShowGeneral();
    ShowSpecialResource();
    Refresh(numOccupied);
}

void CastleInprogressDetail::Refresh(int numOccupied)
{
    // The server's count, kept to the camps, so that one target always stands.
    const int beaten = std::clamp(numOccupied, 0, troops.Count());
    for (int camp = 0; camp < troops.Count(); ++camp)
        troops[camp].Show(castleInfo->CampForces.at(camp), camp + 1, StatusOf(camp, beaten));
    // The castle's own troop opens only once all camps are beaten, when no camp is the target any
    // more.
    enemyTroop.SetActive(beaten == troops.Count());
}

Node CastleInprogressDetail::GetActiveTroop() const
{
    // Relies on the button states that Refresh set, since IsTarget reads whether the camp's button
    // is active.
    for (const CampaignForceTroop& troop : troops) {
        if (troop.IsTarget())
            return troop.GetNode();
    }
    return enemyTroop;
}

void CastleInprogressDetail::ShowDifficulty()
{
    // A difficulty of 3.2 rounds up to 4 stars and a bar at 0.4; 12.5 is cut to 10 stars and a
    // full bar.
    const int stars = std::min(ToInt(std::ceil(castleInfo->Difficulty)), MaxDifficulty);
    diffStars.Resize(stars);
    difficultyBar.SetValue(static_cast<double>(stars) / MaxDifficulty);
}

void CastleInprogressDetail::ShowGeneral()
{
    const HeroInfo& general = HeroInfo::Get(castleInfo->CampNPC);
    UIHelper::SetHeroName(enemyName, general);
    enemyAvatar.SetSprite(UIHelper::GetHeroIcon(general.id));
    enemyPower.SetText(StringHelper::FormatNumberDecimal(castleInfo->NPCPower));
}

void CastleInprogressDetail::ShowSpecialResource()
{
    const int resource = castleInfo->SpecialResource;
    // Zero or less means no special resource, so the group is hidden and the table is not asked.
    groupBenefit.SetActive(resource > 0);
    if (resource > 0) {
        buildingName.SetText(CastleSpecialResourceInfo::Get(resource).Name);
        benefitBuilding.SetSprite(UIHelper::GetCastleBonusResourceBackground(resource));
    }
}

} // namespace velmor
