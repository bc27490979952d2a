/*
 * Drives the barracks page with its recruiting cells and its morale tab. Signals from the cells
 * and the morale page lead to ChieuMo and LuyenBinh, which either open the matching dialog or tell
 * the player why not. OnRefreshUI watches the version numbers of the models and redraws on a
 * change, while the countdowns are refreshed each time. What needs the castle waits until the host
 * has one.
 */
#include "features/home/army/BarrackUI.h"

#include "app/GameFlow.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "features/home/army/BarrackIncreaseMoraleUI.h"
#include "features/home/army/BarrackMoralePage.h"
#include "features/home/army/BarrackRecruitSoldierUI.h"
#include "features/home/army/BarrackSoldierCell.h"
#include "features/home/army/MoraleGauge.h"
#include "features/home/research/OpenResearchTree.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/rules/castles/HeroJobs.h"
#include "ui_common/dialogs/DialogFlows.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(BarrackUI);

BarrackUI::BarrackUI() : soldierCells(this, "objTabMobinh")
{
    for (const BarrackSoldierCell& cell : soldierCells) {
        // The type is captured by value, so each cell's handler keeps its own after the loop ends.
        cell.Recruiting().OnRecruit.Add(Owned([this, type = cell.Type] { ChieuMo(type); }));
        cell.Recruiting().OnSkipped.Add(Owned(&BarrackUI::Refresh));
    }
}

void BarrackUI::OnCreate()
{
    BuildingPage::OnCreate();
    toggleLuyenbinh.OnChanged().Add(Owned(&BarrackUI::SwitchTab));
    // The handler hears only later changes, so the state the toggle starts with is applied by
    // hand.
    SwitchTab(toggleLuyenbinh.IsOn());
}

void BarrackUI::SwitchTab(bool morale)
{
    if (!morale)
        return moralePage.Hide();
    moralePage.Show([this](BarrackMoralePage& page) { page.OnTrain.Add(Owned(&BarrackUI::LuyenBinh)); });
    // The page can be shown before the host has a castle. It is filled here only if there is one,
    // since the training gain depends on it.
    if (Host().CastleData)
        RefreshLuyenBinh();
}

void BarrackUI::OnActiveUI(UIController&)
{
    // Back from recruiting or training. At the opening there is no castle yet.
    if (Host().CastleData)
        Refresh();
}

void BarrackUI::OnRefreshUI(UIController& controller)
{
    BuildingPage::OnRefreshUI(controller);
    if (!Host().CastleData)
        return;

    const ClientModel& client = GameFlow::Instance().Client();
    // Both watches are asked before the test. Inside the || a changed army would skip the second
    // one, and a level change would then cause another full redraw on the next refresh.
    const bool armyChanged = versionGame.Changed(client.GameModel().Version());
    const bool levelsChanged = versionLevelSoldiers.Changed(client.BattleData().SoldierLevel().Version());
    if (armyChanged || levelsChanged)
        Refresh();
    for (const BarrackSoldierCell& cell : soldierCells)
        cell.Recruiting().RefreshTimer();
}

void BarrackUI::Refresh()
{
    RefreshMoBinh();
    RefreshLuyenBinh();
}

void BarrackUI::RefreshMoBinh() const
{
    for (const BarrackSoldierCell& cell : soldierCells)
        cell.Show();
}

void BarrackUI::RefreshLuyenBinh()
{
    const ClientModel& client = GameFlow::Instance().Client();
    const int morale = client.GameModel().NhietHuyet();
    // The mark sits outside the deferred page, so it is kept up to date even while that page is
    // hidden: on at a morale of 50, off at 51.
    objNotiNhietHuyet.SetActive(morale <= LowMorale);
    if (moralePage.IsShown())
        moralePage.Show().Show(morale, DataHelper::LuyenBinhNhietHuyet(Castle(), client));
}

void BarrackUI::ChieuMo(SoldierType type)
{
    // Level 0 means the type is not researched yet, so the player is led to research instead of
    // recruiting.
    if (GameFlow::Instance().Client().BattleData().SoldierLevel()[type] == 0)
        return OfferResearch(type);
    OpenDialog<BarrackRecruitSoldierUI>(
        "UI/BarrackRecruitSoldierUI",
        Owned([type, castle = Host().CastleData](BarrackRecruitSoldierUI& dialog) { dialog.Show(type, castle); }));
}

void BarrackUI::OfferResearch(SoldierType type)
{
    UIHelper::RequireResearch(
        Format("{0} - {1}", TextData::getClientText(Text::Recruit), Unicode::ToUpper(SoldierInfo::Get(type).Name)),
        TextData::getClientText(Text::SoldierLocked),
        [](Callback<> closed) { OpenResearchTree(ResearchTab::Army, std::move(closed)); });
}

void BarrackUI::LuyenBinh()
{
    // Training at 100 or more would gain nothing, so no dialog opens.
    if (GameFlow::Instance().Client().GameModel().NhietHuyet() >= MaxMorale) {
        GameUI::Instance().ShowMessage(TextData::getClientText(Text::MoraleTitle),
                                       TextData::getClientText(Text::MoraleFull));
        return;
    }
    OpenDialog<BarrackIncreaseMoraleUI>(
        "UI/BarrackIncreaseMoraleUI",
        Owned([castle = Host().CastleData](BarrackIncreaseMoraleUI& dialog) { dialog.Show(castle); }));
}

} // namespace velmor
