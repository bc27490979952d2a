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

private:
    void ShowDifficulty();
    void ShowGeneral();
    void ShowSpecialResource();

    Label castleName{this, "castleName"};
    Template<Node> diffStars{this, "diffStars"};
    Slider difficultyBar{this, "difficultyBar"};
    Image enemyAvatar{this, "enemyAvatar"};
    Label enemyName{this, "enemyName"};
    Label enemyPower{this, "enemyPower"};
    Node enemyTroop{this, "enemyTroop"};
    Image background{this, "background"};
    Node groupBenefit{this, "groupBenefit"};
    Image benefitBuilding{this, "benefitBuilding"};
    Label buildingName{this, "buildingName"};
    List<CampaignForceTroop> troops{this, "troops"};

    Ref<const CastleInfo> castleInfo;
};

} // namespace velmor
