#pragma once

#include "features/home/buildings/EffectBreakdown.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// One effect, from its base through every bonus to its total.
class BreakdownPanel final : public Controller {
public:
    void Show(const EffectBreakdown& effect) const;

private:
    void ShowSources(const EffectBreakdown& effect) const;

    /// The research that raises the effect; 0 for none.
    const int researchPosId = Property<int>("researchPosId");
    const std::string valFormatStr = Property<std::string>("valueFormat");
    Label valBase{this, "baseLine.value"};
    Label tTongTran{this, "governorLine.source"};
    Label bonusTongTran{this, "governorLine.value"};
    Label tHero{this, "staffLine.source"};
    Label bonusHero{this, "staffLine.value"};
    Label buildingLevel{this, "buildingLevel"};
    Label bonusBuilding{this, "buildingLine.value"};
    Label researchLevel{this, "researchLine.source"};
    Label bonusResearch{this, "researchLine.value"};
    Label vipLevel{this, "vipLine.source"};
    Label bonusVip{this, "vipLine.value"};
    Label bonusOther{this, "otherLine.value"};
    Label workerEffect{this, "workersLine.value"};
    Label popEffect{this, "popularityLine.value"};
    Label valTotal{this, "valTotal"};
};

/// Explains a building's effect, or its two effects side by side.
class BuildingInfoDetailUI final : public DialogController {
public:
    void ShowInfo(const CastleModel& castle, BuildingType type) const;

private:
    List<BreakdownPanel> panels{this, "panels"};
};

} // namespace velmor
