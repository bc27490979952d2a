/*
 * Opens the dialog on its recruiting tab, keeps the badge of the patrol tab current and cleans the
 * tabs when the dialog is removed. The badge depends on the summon data's version and on whether a
 * patrol is available, and both are folded into one watched number.
 */
#include "features/heroes/recruit/RecruitHeroUI.h"

#include "app/GameFlow.h"
#include "features/heroes/recruit/OpenRecruitHero.h"
#include "features/heroes/recruit/RecruitHeroTabExplore.h"
#include "features/heroes/recruit/RecruitHeroTabRecruit.h"
#include "features/heroes/recruit/RecruitHeroTabSummon.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(RecruitHeroUI);

void OpenRecruitHero(Callback<> onClosed)
{
    OpenDialog<RecruitHeroUI>("UI/RecruitHeroUI",
                              GameUI::Instance().Owned([](RecruitHeroUI& dialog) { dialog.Show(); }),
                              std::move(onClosed));
}

RecruitHeroUI::RecruitHeroUI()
    : tabRecruit(this, "tabRecruit"), tabSummon(this, "tabSummon"), tabExplore(this, "tabExplore")
{
}

void RecruitHeroUI::Show()
{
    ShowTab(toggleRecruit);
    RefreshNotifyExplore();
}

void RecruitHeroUI::OnUIRefresh()
{
    // The cooldown ends without a sync, so the badge's look also follows the clock.
    const ClientModel& client = GameFlow::Instance().Client();
    // Doubling leaves the lowest bit for the flag, so neither change can hide the other: version 7
    // gives 14 or 15, version 8 gives 16 or 17.
    if (versionExplore.Changed(client.Activity().SummonData().Version() * 2 + client.IsPatrolAvailable()))
        RefreshNotifyExplore();
}

void RecruitHeroUI::OnUIRemoved()
{
    // The tabs outlive the removal with their state, so each one is cleaned for the next opening.
    TabbedDialog::OnUIRemoved();
    tabRecruit->Clean();
    tabSummon->Clean();
    tabExplore->Clean();
}

void RecruitHeroUI::RefreshNotifyExplore()
{
    const ClientModel& client = GameFlow::Instance().Client();
    // Recorded with the same formula as in OnUIRefresh; a different one there would trigger a
    // needless refresh.
    versionExplore.Changed(client.Activity().SummonData().Version() * 2 + client.IsPatrolAvailable());
    imageNotifyExplore.SetActive(!client.IsPatrolDailyFinished());
    imageNotifyExplore.SetProperty("waiting", !client.IsPatrolAvailable());
}

} // namespace velmor
