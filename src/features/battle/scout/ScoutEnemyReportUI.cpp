/*
 * Shows scout reports, both as a row of the report list and as a full dialog. One controller
 * serves two dialog layouts, chosen by whether the scout was the player's own, so the widgets for
 * level and result are optional while the rest is filled in for both. A table row that is not
 * found leaves its text empty.
 */
#include "features/battle/scout/ScoutEnemyReportUI.h"

#include "base/Format.h"
#include "data/lookups/Glory.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "engine/widgets/RichText.h"
#include "features/battle/scout/OpenScoutReport.h"
#include "features/battle/scout/ScoutText.h"
#include "state/models/battle/ScoutReport.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(ScoutReportCell);
VELMOR_CONTROLLER(ScoutEnemyReportUI);

void ScoutReportCell::Show(int row, const ScoutReport& report)
{
    Index = row;
    UIHelper::SetScoutReport(textDetail, report);
    timer.SetText(UIHelper::LocalTime(report.CreateAt()).ToString(DateFormat::StampTwoLines));
}

void ScoutEnemyReportUI::Show(Ref<ScoutReport> report)
{
    // The two widgets are tested because a layout may lack them; the level and the result are
    // filled in only for the player's own scout.
    if (report->IsMyScout() && scoutLevel && result) {
        // A level below the first is none that the scouts could have.
        scoutLevel->SetText(report->Level() >= 1 ? Format(levelFormat, report->Level())
                                                 : Format(levelFormat, UIHelper::UnknownMark));
        scoutLevel->SetActive(true);
        result->SetText(DataHelper::ScoutReport(report->ScoutResult()));
    }
    scoutDate.SetText(UIHelper::LocalTime(report->CreateAt()).ToString(DateFormat::Stamp));
    const IndexModel& enemy = report->EnemyInfo();
    opponentName.SetText(
        Format("{0} ({1})", UIHelper::FixStringName(enemy.RoleId()), RichText::Escape(enemy.UserId())));
    // The stored glory is first turned into a level, which is both the key of the title and the
    // number shown. Level 3 without a title row reads " (3)".
    const int glory = DataHelper::GloryLevel(enemy.Glory());
    const WarlordTitleInfo* title = WarlordTitleInfo::Find(glory);
    gloryLevel.SetText(Format("{0} ({1})", title ? title->Name : "", glory));
    const KingdomInfo* realm = KingdomInfo::Find(enemy.KingdomId());
    kingdom.SetText(realm ? realm->Name : "");
    const HeroInfo* leader = HeroInfo::Find(enemy.Warlord());
    leaderName.SetText(leader ? UIHelper::HeroName(*leader) : "");
    // Set outside the leader check, so the icon is requested even when the hero has no row and the
    // name stays empty.
    leaderImage.SetSprite(UIHelper::GetHeroIcon(enemy.Warlord()));
}

void OpenScoutReport(Ref<ScoutReport> report)
{
    // Both layouts must work with ScoutEnemyReportUI, so a widget missing from either has to be
    // optional there.
    OpenDialog<ScoutEnemyReportUI>(
        report->IsMyScout() ? "UI/ScoutEnemyReportUI" : "UI/EnemyScoutReportUI",
        GameUI::Instance().Owned([report](ScoutEnemyReportUI& dialog) { dialog.Show(report); }));
}

} // namespace velmor
