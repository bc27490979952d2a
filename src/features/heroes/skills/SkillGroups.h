#pragma once

#include <vector>

namespace velmor {

struct ChangeSkillGroupInfo;
class ClientModel;

/// The group of all skills, in which the free-change item pays.
constexpr int AllSkillsGroup = 0;

/// The group's skills in display order; a group that lists none holds every skill.
std::vector<int> SkillsOfGroup(const ChangeSkillGroupInfo& group);
/// How many changes in the group the player's items pay for.
int FreeSkillChanges(const ClientModel& client, int groupId);

} // namespace velmor
