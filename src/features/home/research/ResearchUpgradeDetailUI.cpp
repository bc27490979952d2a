/*
 * Shows what the next level of a research costs and needs, and reports how the player wants to
 * pay. Show keeps the callback, fills the shared head and, below the top level, the costs and
 * requirements. ShowCosts also stores the amounts, which the two buttons use later: DoResearch
 * checks gold and food and passes on 0, while the instant start passes on the cash price.
 */
#include "features/home/research/ResearchUpgradeDetailUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/rules/castles/Construction.h"
#include "state/rules/castles/Research.h"
#include "ui_common/UIHelper.h"
#include "ui_common/text/BuildingName.h"
#include "ui_common/text/Formats.h"

namespace velmor {

VELMOR_CONTROLLER(ResearchUpgradeDetailUI);

void ResearchUpgradeDetailUI::Show(int pos, int level, Callback<int> start)
{
    onResearch = std::move(start);
    const ResearchPosInfo& position = ResearchPosInfo::Get(pos);
    ShowHead(position, level);

    // At level 5 of 5 there is no next entry, so returning here keeps Child.at(5) from throwing.
    const bool isMax = level == std::ssize(position.Child);
    requireNone.SetActive(isMax);
    groupUpgrade.SetActive(!isMax);
    if (isMax)
        return;
    const ResearchInfo& next = ResearchInfo::Get(position.Child.at(level));
    ShowCosts(next);
    ShowRequirements(next);
}

void ResearchUpgradeDetailUI::ShowCosts(const ResearchInfo& next)
{
    needGold = next.NeedGold;
    // A resource that the level does not need has its row hidden.
    costGold->SetActive(needGold > 0);
    costGold->Show(ResourceType::Gold, needGold);
    needFood = next.NeedFood;
    costFood->SetActive(needFood > 0);
    costFood->Show(ResourceType::Food, needFood);

    // This is the time after the player's bonuses, and the cash price below is worked out from it,
    // so a better bonus also changes the price.
    const int seconds = DataHelper::CostTimeResearch(next.Seconds, GameFlow::Instance().Client());
    timer.SetText(UIHelper::RunningTimer(seconds));
    needCash = DataHelper::CashToUpgradeBuilding(next.NeedFood, next.NeedGold, 0, seconds);
    costCash.SetText(StringHelper::FormatNumberDecimal(needCash));
}

void ResearchUpgradeDetailUI::ShowRequirements(const ResearchInfo& next)
{
    const ClientModel& client = GameFlow::Instance().Client();
    slotRequirement.SetProperty("met", client.AvailableResearchSlot() > 0);
    for (size_t i = 0; i < next.RequireBuildings.size(); ++i) {
        const BuildingType building{next.RequireBuildings[i]};
        // The two lists run in parallel: entry i of one is the level asked of building i in the
        // other. A missing level throws.
        const int level = next.RequireBuildingLevels.at(i);
        const Node line = requirements.Add();
        line.SetProperty("text", Format(TextFormat::NameAndLevel, UIHelper::BuildingName(building), level));
        line.SetProperty("met", client.MaxLevelOfBuilding(building) >= level);
    }
}

void ResearchUpgradeDetailUI::DoResearch()
{
    const ClientModel& client = GameFlow::Instance().Client();
    // The checks stop at the first shortage, gold before food, and nothing is started. An amount
    // of 0 is not checked at all.
    if (needGold > 0 && !UIHelper::CheckRequireGold(needGold, client.RealGold()))
        return;
    if (needFood > 0 && !UIHelper::CheckRequireFood(needFood, client.RealFood()))
        return;
    onResearch(0);
}

} // namespace velmor
