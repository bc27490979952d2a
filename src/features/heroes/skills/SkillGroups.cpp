/*
 * Answers two questions about a skill group: which skills it can give, and how many changes in it
 * the player's items cover. Both results are computed on each call and nothing is cached.
 */
#include "features/heroes/skills/SkillGroups.h"

#include "data/ids/ItemId.h"
#include "data/tables/heroes/ChangeSkillGroupInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"

#include <numeric>

namespace velmor {
namespace {

// Skill ids are taken to run from 1 to this count without gaps.
constexpr int SkillCount = 46;

} // namespace

std::vector<int> SkillsOfGroup(const ChangeSkillGroupInfo& group)
{
    if (!group.Skills.empty())
        return group.Skills;
    std::vector<int> every(SkillCount);
    // Fills the list with 1, 2, 3 and so on up to 46.
    std::iota(every.begin(), every.end(), 1);
    return every;
}

int FreeSkillChanges(const ClientModel& client, int groupId)
{
    return groupId == AllSkillsGroup ? client.Inventory().GetItemCount(ItemId::SkillReroll) : 0;
}

} // namespace velmor
