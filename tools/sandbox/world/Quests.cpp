/*
 * Counts what a player does and measures quests against it. CountDeed adds to a lifetime tally and
 * to one for the day, and BeginDailyQuests clears only the latter before it restarts the daily
 * line. QuestProgress chooses between those tallies and the castles held right now, and
 * IsQuestDone compares the result with the quest's need.
 */
#include "sandbox/world/Quests.h"

#include "data/tables/quests/QuestInfo.h"
#include "data/tables/quests/QuestLineInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "sandbox/world/Calendar.h"
#include "state/models/quests/QuestLineModel.h"

namespace velmor::sandbox {

namespace {

enum Param { BuildingParam, PlaceParam };

// Tables may leave out trailing parameters; a missing one reads as 0, which callers take as no
// restriction.
int ParamOf(const QuestInfo& quest, size_t index)
{
    return index < quest.Params.size() ? quest.Params[index] : 0;
}

/// 0 for a quest that any castle serves.
int CastleOf(const QuestInfo& quest, const Role& role)
{
    // The place parameter is an index here: 0 for any castle, 1 for the capital, 2 and 3 for the
    // tutor castles. Any other value throws.
    const KingdomInfo& kingdom = KingdomInfo::Get(role.Kingdom);
    const std::array places{0, kingdom.Capital, kingdom.TutorCastle, kingdom.TutorCastle2};
    return places.at(static_cast<size_t>(ParamOf(quest, PlaceParam)));
}

int HighestLevel(const Role& role, int buildingType, int castleId)
{
    int highest = 0;
    for (const auto& [id, castle] : role.Castles) {
        if ((castleId == 0 || id == castleId) && castle.Buildings.contains(buildingType))
            highest = std::max(highest, castle.Buildings.at(buildingType).Level);
    }
    return highest;
}

int CountIn(const std::map<int, int>& deeds, int deed)
{
    return deeds.contains(deed) ? deeds.at(deed) : 0;
}

} // namespace

void CountDeed(Role& role, Deed deed, int amount)
{
    role.Deeds[static_cast<int>(deed)] += amount;
    role.DeedsToday[static_cast<int>(deed)] += amount;
}

void BeginQuestLine(Role& role, int lineId)
{
    // Only the groups named in Begin are set, and each is overwritten, so restarting a line brings
    // a finished group, left at 0, back to its first quest.
    std::map<int, int>& groups = role.Quests[lineId];
    for (const int questId : QuestLineInfo::Get(lineId).Begin)
        groups[QuestInfo::Get(questId).Group] = questId;
}

void BeginDailyQuests(Role& role)
{
    role.DeedsToday.clear();
    role.ClaimedToday.clear();
    role.ChestsToday.clear();
    BeginQuestLine(role, QuestLineId::Daily);
}

int QuestProgress(const Role& role, int questId)
{
    const QuestInfo& quest = QuestInfo::Get(questId);
    if (quest.Line == QuestLineId::Daily)
        return CountIn(role.DeedsToday, quest.Action);
    if (quest.Line != QuestLineId::Goal) {
        const Deed deed{quest.Action};
        // Measured by the level reached, not by upgrades made: a need of 5 is met by a building
        // already at level 5 before the quest began. Daily and goal quests do not get here and
        // count deeds.
        if (deed == Deed::Build && ParamOf(quest, BuildingParam) > 0)
            return HighestLevel(role, ParamOf(quest, BuildingParam), CastleOf(quest, role));
        // Looks at who holds the castle now, so losing it takes the progress back to 0.
        if (deed == Deed::Conquer && CastleOf(quest, role) > 0)
            return role.Castles.contains(CastleOf(quest, role)) ? 1 : 0;
    }
    return CountIn(role.Deeds, quest.Action);
}

namespace {

constexpr int LowestGrade = 3;
constexpr int Grades = 3;

} // namespace

// Group 4 leaves 1 when divided by 3, which makes it kind 4, and DelaySecondsOf gives it 30
// minutes. Both use the same remainder, so a higher kind takes longer.
int DelayTypeOf(const QuestInfo& quest)
{
    return LowestGrade + quest.Group % Grades;
}

int DelaySecondsOf(const QuestInfo& quest)
{
    constexpr int SecondsPerGrade = 15 * Calendar::Minute;
    return (1 + quest.Group % Grades) * SecondsPerGrade;
}

bool IsQuestDone(const Role& role, int questId)
{
    return QuestProgress(role, questId) >= QuestInfo::Get(questId).Need;
}

} // namespace velmor::sandbox
