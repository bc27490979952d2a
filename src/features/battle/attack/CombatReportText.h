#pragma once

namespace velmor {
class CombatReport;
class Label;
} // namespace velmor

namespace velmor::UIHelper {

/// One line on a fight: whom the player attacked or who attacked the player, green for the player's win.
void SetCombatReport(const Label& label, const CombatReport& report, bool isAttack);

} // namespace velmor::UIHelper
