#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/home/conquest/CampaignForceTroop.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

struct CastleInfo;

/// A castle that is yet to be conquered: its camps, which fall one after the other, and its general.
class CastleInprogressDetail : public UIGroup {
public:
    /// `numOccupied` is the number of camps beaten.
    void ShowCastle(int id, int numOccupied);
    void Refresh(int numOccupied);
    void Clean() { castleInfo = nullptr; }

    /// The camp to attack next, or after the last one the castle's own troop.
    Node GetActiveTroop() const;

    /// The player attacks a camp, or with the index after the camps the castle's own troop.
    Callback<int> OnAttackTroop;

private:
    void OnCreate() override;
    void AttackCastleTroop() { OnAttackTroop(troops.Count()); }
    void ShowDifficulty();
    void ShowGeneral();
    void ShowSpecialResource();

    Label castleName{this, "castleName"};
    Template<Node> diffStars{this, "diffStars"};
    Slider difficultyBar{this, "difficultyBar"};
    Image enemyAvatar{this, "enemyAvatar"};
    Label enemyName{this, "enemyName"};
    Label enemyPower{this, "enemyPower"};
    Button enemyTroop{this, "enemyTroop", &CastleInprogressDetail::AttackCastleTroop};
    Image background{this, "background"};
    Node groupBenefit{this, "groupBenefit"};
    Image benefitBuilding{this, "benefitBuilding"};
    Label buildingName{this, "buildingName"};
    List<CampaignForceTroop> troops{this, "troops"};

    Ref<const CastleInfo> castleInfo;
};

} // namespace velmor
