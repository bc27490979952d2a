#pragma once

#include "features/home/army/BarrackJobDialog.h"
#include "features/home/army/RecruitControl.h"

namespace velmor {

struct SoldierInfo;

/// Turns peasants and materials into soldiers of one type. It stays open for the next type.
class BarrackRecruitSoldierUI final : public BarrackJobDialog {
public:
    BarrackRecruitSoldierUI();

    void Show(SoldierType type, Ref<CastleModel> castle);
    void OnUIRefresh() override;

private:
    void ShowTab(SoldierType type);
    void RefreshCurrent() { ShowTab(soldierType); }
    void Confirm();

    Offer MakeOffer() const override;
    int TurnCost() const override;
    void RefreshOutcome() const override;

    const SoldierInfo& Soldier() const;
    /// How many soldiers a full recruiting takes under the chosen leader.
    std::int64_t AdjustRange() const;
    std::int64_t FoodCost(std::int64_t count) const;

    List<Toggle> toggles{this, "toggles"};
    Image materialIcon{this, "materialRow.picture"};
    Label materialName{this, "materialName"};
    Label materialLeft{this, "materialLeft"};
    Label peasants{this, "peasants"};
    Image soldierIcon{this, "soldierRow.picture"};
    Label soldierName{this, "soldierRow.label"};
    Label totalSoldiers{this, "totalSoldiers"};
    Child<CostRow> foodCost;
    Child<RecruitControl> recruiting{this, "recruiting"};

    SoldierType soldierType = SoldierType::Infantry;
    ChangeWatch versionGame;
};

} // namespace velmor
