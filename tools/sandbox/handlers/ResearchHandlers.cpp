/*
 * Starts research, either over time for gold and food or at once for cash. StartResearch first has
 * CheckRequirements test the request against the client model, then pays and writes the end time
 * under the research id in the role's ResearchEndsAt. Both ways use that same entry, so instant
 * research is simply one that ends now.
 */
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/rules/castles/Construction.h"
#include "state/rules/castles/Research.h"

namespace velmor::sandbox {

namespace {

// Returns nothing and refuses by throwing, so it must run before anything is paid.
void CheckRequirements(const ClientModel& client, int posId, int id)
{
    const int level = client.ResearchLevel(posId);
    // Locked is a special value of the level, so it is ruled out before the level serves as an
    // index.
    Require(level != ClientModel::ResearchLocked, "This research is still locked.");
    Require(client.ResearchingId(posId) == 0, "This research is already under way.");
    const std::vector<int>& levels = ResearchPosInfo::Get(posId).Child;
    // The ids in Child stand in order of level, so the level reached is the index of the next one:
    // at level 2 the request must name Child[2]. When the level equals the length of the list,
    // nothing is left to research.
    Require(level < std::ssize(levels) && levels[static_cast<size_t>(level)] == id, "That is not the next level.");

    const ResearchInfo& research = ResearchInfo::Get(id);
    // A requirement of 0 means that no other research is needed.
    Require(research.RequireOtherResearch == 0 || client.IsReseached(research.RequireOtherResearch),
            "Another research must come first.");
    // Buildings and their levels are two parallel lists matched by index. The highest building of
    // the type counts, so one that is large enough will do.
    for (size_t i = 0; i < research.RequireBuildings.size(); ++i) {
        const int held = client.MaxLevelOfBuilding(BuildingType{research.RequireBuildings[i]});
        Require(held >= research.RequireBuildingLevels.at(i), "Your buildings are too small for this research.");
    }
}

void StartResearch(Call& call)
{
    const int posId = call.Int(1), id = call.Int(2), cash = call.Int(3);
    CheckRequirements(call.Client(), posId, id);
    const ResearchInfo& research = ResearchInfo::Get(id);
    // The client's own state can change the time from the table. The result sets both the cash
    // price and the end time.
    const int seconds = DataHelper::CostTimeResearch(research.Seconds, call.Client());
    if (cash > 0) {
        // The price covers the food, the gold and the time together, so this way takes no gold or
        // food.
        Require(cash == DataHelper::CashToUpgradeBuilding(research.NeedFood, research.NeedGold, 0, seconds),
                "The price has changed.");
        Pay(call.Role, ResourceType::Cash, cash);
        // An end time of now makes it due at once. No research slot is asked for, as that check
        // comes only after this return.
        call.Role.ResearchEndsAt[id] = call.Now;
        return;
    }
    Require(call.Client().AvailableResearchSlot() > 0, "All your scholars are busy.");
    Pay(call.Role, ResourceType::Gold, research.NeedGold);
    Pay(call.Role, ResourceType::Food, research.NeedFood);
    // The entry is written only after both payments have gone through.
    call.Role.ResearchEndsAt[id] = call.Now + seconds;
}

} // namespace

HandlerTable ResearchHandlers()
{
    return {{Command::Research, StartResearch}};
}

} // namespace velmor::sandbox
