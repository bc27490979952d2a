/*
 * Shortens research time by a castle's bonuses and finds where a research sits in the tree. The
 * time bonuses are summed as percents, scaled by popularity and then taken off the duration.
 */
#include "state/rules/castles/Research.h"

#include "base/Numbers.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/research/ResearchTypeInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/BonusSources.h"
#include "state/rules/castles/Production.h"
#include "state/rules/castles/StaffBonuses.h"

#include <algorithm>

namespace velmor::DataHelper {

// The percents add up and do not compound. The sum is a float because the academy hero's part
// comes in tenths: 10 + 1.5 + 5 + 3.5 gives 20, and popularity 80 leaves 16.
float ResearchTimeEffect(const CastleModel& castle, const ClientModel& client, float effect)
{
    float percent = static_cast<float>(TimeResearchBonus(castle)) + ResearchTimeDaiHocSiBonus(castle, client);
    percent += static_cast<float>(ResearchTimeReseachBonus(client));
    percent += static_cast<float>(ResearchTimeVIPBonus(client));
    percent += static_cast<float>(ResearchTimeOtherBonus(castle, client));
    return percent * PopularityFactor(castle, effect);
}

int CostTimeResearch(int seconds, const ClientModel& client)
{
    if (!client.CapitalCastle())
        return seconds;
    // A saving of 20 percent takes 720 off 3600 seconds.
    return seconds - ToInt(ResearchTimeEffect(*client.CapitalCastle(), client) * static_cast<float>(seconds) / 100);
}

int ResearchPosIdFromResearchId(int researchId)
{
    const ResearchInfo* research = ResearchInfo::Find(researchId);
    const ResearchTypeInfo* category = research ? ResearchTypeInfo::Find(research->Type) : nullptr;
    if (!category)
        return 0;
    // The search does not stop at a match, so the last matching cell of the category wins. Cells
    // without a position row are skipped.
    int lastHolder = 0;
    for (const int posId : category->Cells) {
        const ResearchPosInfo* position = ResearchPosInfo::Find(posId);
        if (position && std::ranges::count(position->Child, researchId) > 0)
            lastHolder = posId;
    }
    return lastHolder;
}

} // namespace velmor::DataHelper
