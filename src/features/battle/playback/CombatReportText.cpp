/*
 * Fills a label with a combat report's single line, picking the sentence by the side the viewer
 * fought on and the colour by whether the viewer won.
 */
#include "features/battle/playback/CombatReportText.h"

#include "base/Format.h"
#include "data/text/TextData.h"
#include "engine/Widgets.h"
#include "engine/widgets/RichText.h"
#include "state/models/battle/CombatReport.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"

namespace velmor::UIHelper {

namespace {

constexpr std::string_view WinColor = TextColor::Won.Digits();
constexpr std::string_view LossColor = TextColor::Lost.Digits();

} // namespace

void SetCombatReport(const Label& label, const CombatReport& report, bool isAttack)
{
    if (isAttack) {
        // Only a campaign attack carries the defender's id in brackets, escaped for the rich text;
        // otherwise the placeholder is filled with an empty string.
        const std::string target = report.IsCampaign() ? Format(" ({0})", RichText::Escape(report.DefenderId())) : "";
        label.SetText(TextData::getClientText(Text::ReportLineAttack, report.isWin() ? WinColor : LossColor,
                                              FixStringName(report.DefenderName()), target));
    } else {
        // isWin() counts from the attacker's side, so the colours swap here: a true value is the
        // defender's loss.
        label.SetText(TextData::getClientText(Text::ReportLineDefence, report.isWin() ? LossColor : WinColor,
                                              FixStringName(report.AttackerName())));
    }
}

} // namespace velmor::UIHelper
