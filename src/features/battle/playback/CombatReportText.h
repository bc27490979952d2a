#pragma once

namespace velmor {

class CombatReport;
class Label;

namespace UIHelper {

/// The one line of a combat report: green for the viewer's win, red for its loss. Names are shown as typed.
void SetCombatReport(const Label& label, const CombatReport& report, bool isAttack);

} // namespace UIHelper

} // namespace velmor
