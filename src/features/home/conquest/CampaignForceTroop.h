#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// One of the camps that guard the road to a castle.
class CampaignForceTroop : public Controller {
public:
    enum class Status { Locked, Target, Beaten };

    void Show(int forceId, int number, Status status);
    bool IsTarget() const { return troop.IsActive(); }

    Callback<> OnAttack;

private:
    void Attack() { OnAttack(); }

    Button troop{this, "troop", &CampaignForceTroop::Attack};
    Label troopName{this, "troopName"};
    Label troopNum{this, "troopNum"};
    Node occupied{this, "occupied"};
    Node currentTarget{this, "currentTarget"};
};

} // namespace velmor
