/*
 * Writes a fight's line into a label, coloured by how it ended for the player.
 */
#include "features/battle/attack/CombatReportText.h"

#include "base/Format.h"
#include "data/text/TextData.h"
#include "engine/widgets/Label.h"
#include "state/models/battle/CombatReport.h"
#include "ui_common/text/TextStyle.h"

namespace velmor::UIHelper {
namespace {

constexpr const char* Green = "00B050FF";
constexpr const char* Red = "C00000FF";

} // namespace

void SetCombatReport(const Label& label, const CombatReport& report, bool isAttack)
{
    // The names are typed by players: shown literally.
    if (isAttack) {
        // A campaign target gets its id in brackets, such as " (12)"; otherwise the placeholder is
        // filled with an empty string.
        const std::string target = report.IsCampaign() ? Format(" ({0})", report.DefenderId()) : std::string();
        label.SetText(TextData::getClientText(Text::ReportAttack, report.isWin() ? Green : Red,
                                              FixStringName(report.DefenderName()), target));
    } else {
        // isWin speaks for the attacker, so the colours swap here: a won attack on the player is
        // red.
        label.SetText(TextData::getClientText(Text::ReportDefence, report.isWin() ? Red : Green,
                                              FixStringName(report.AttackerName())));
    }
}

} // namespace velmor::UIHelper
