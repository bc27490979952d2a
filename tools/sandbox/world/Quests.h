#pragma once

#include "sandbox/world/Role.h"

namespace velmor {
struct QuestInfo;
}

namespace velmor::sandbox {

/// What quests count: the values of `QuestInfo::Action`.
enum class Deed { Build = 1, Recruit, Research, Conquer, GainHero, ExploreLand, AssignStaff, AssignWorkers };

void CountDeed(Role& role, Deed deed, int amount = 1);

/// Makes the first quest of each of the line's groups active.
void BeginQuestLine(Role& role, int lineId);
void BeginDailyQuests(Role& role);
int QuestProgress(const Role& role, int questId);
bool IsQuestDone(const Role& role, int questId);

/// Timed quests: their kind, 3 to 5, and how long they keep their line busy.
int DelayTypeOf(const QuestInfo& quest);
int DelaySecondsOf(const QuestInfo& quest);

} // namespace velmor::sandbox
