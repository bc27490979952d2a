#pragma once

#include "framework/sync/InstanceModel.h"

namespace velmor {

class CombatReport : public InstanceModel {
public:
    static constexpr int CampaignType = 2;

    /// Also the id of the fight script.
    Field<int> Id{this, 0};
    Field<std::string> AttackerId{this, 1};
    Field<std::string> AttackerName{this, 2};
    /// The attacker won.
    Field<bool> isWin{this, 3};
    Field<int64_t> CreateAt{this, 4};
    Field<std::string> DefenderId{this, 5};
    Field<std::string> DefenderName{this, 6};
    Field<int> Type{this, 7};

    bool IsCampaign() const { return Type() == CampaignType; }
    /// Despite the name: true while revenge is still possible.
    bool IsRevenged() const { return !revengeTaken(); }

private:
    Field<bool> revengeTaken{this, 8};
};

} // namespace velmor
