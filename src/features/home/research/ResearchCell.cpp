/*
 * Draws one tile of the research tree and decides what a tap on it opens. Place stores the
 * position and kingdom and fills in what comes from the tables, so it has to run before ShowCell,
 * which looks up the level and the running research by that position. A tap leads to the countdown
 * dialog while a research runs here, and otherwise to the upgrade dialog, whose start button comes
 * back through StartResearch.
 */
#include "features/home/research/ResearchCell.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "features/home/research/ResearchIcon.h"
#include "features/home/research/ResearchUpgradeDetailUI.h"
#include "state/models/ClientModel.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/Icons.h"

#include <algorithm>

namespace velmor {
namespace {

void StartResearch(ResearchUpgradeDetailUI& dialog, int pos, int level, int cash)
{
    const ResearchPosInfo& position = ResearchPosInfo::Get(pos);
    // A refused start leaves the dialog open, so the player can try again or pay another way.
    const auto closeOnSuccess = [&dialog](bool success) {
        if (success)
            dialog.Close();
    };
    // Child counts from 0, so the level reached is also the index of the next one: at level 2,
    // Child.at(2) is the third level. At the top level the index is past the end and at throws.
    GameFlow::Instance().NET_Research(position.Type, pos, position.Child.at(level), cash, dialog.Owned(closeOnSuccess));
}

} // namespace

VELMOR_CONTROLLER(ResearchCell);

void ResearchCell::Place(int pos, int kingdom)
{
    cellId = pos;
    kingdomId = kingdom;
    const ResearchPosInfo& position = ResearchPosInfo::Get(pos);
    button.SetProperty("tutorialCellId", pos);
    button.SetProperty("column", position.Column);
    button.SetProperty("row", position.Row);
    button.SetProperty("levels", static_cast<int>(position.Child.size()));
    researchName.SetText(position.Name);
    icon.SetSprite(UIHelper::GetResearchIcon(position));
}

void ResearchCell::ShowCell()
{
    const ClientModel& client = GameFlow::Instance().Client();
    const int level = client.ResearchLevel(cellId);
    button.SetProperty("level", level);
    // A negative level is drawn as 0, so a position with 5 levels shows 0/5.
    progress.SetText(Format("{0}/{1}", std::max(level, 0), ResearchPosInfo::Get(cellId).Child.size()));

    const int runningId = client.ResearchingId(cellId);
    button.SetProperty("running", runningId > 0);
    if (runningId > 0)
        progressTimer->Show(runningId, client.GameModel().Reseaching()[runningId]);
    else
        progressTimer->Stop();

    // The null check has to come before the id is read, and kingdom 0 favours nobody.
    const bool isFavoured = kingdomId > 0 && client.KingdomInfo() && client.KingdomInfo()->id == kingdomId;
    kingdomBenefit.SetActive(isFavoured);
    if (isFavoured)
        kingdomBenefit.SetSprite(UIHelper::GetKingdomIcon(kingdomId));
}

void ResearchCell::RefreshTimer()
{
    if (progressTimer->RunningTimer())
        progressTimer->RefreshTimer();
}

void ResearchCell::ShowCellDetail()
{
    const ClientModel& client = GameFlow::Instance().Client();
    const int level = client.ResearchLevel(cellId);
    // A locked position ignores the tap, before its level can be used as an index.
    if (level == ClientModel::ResearchLocked)
        return;
    if (client.ResearchingId(cellId) > 0)
        return progressTimer->ShowProgressDetail();

    const auto fill = [pos = cellId, level](ResearchUpgradeDetailUI& dialog) {
        dialog.Show(pos, level,
                    dialog.Owned([&dialog, pos, level](int cash) { StartResearch(dialog, pos, level, cash); }));
    };
    OpenDialog<ResearchUpgradeDetailUI>("UI/ResearchUpgradeDetailUI", Owned(fill));
}

} // namespace velmor
