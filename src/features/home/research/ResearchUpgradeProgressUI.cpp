/*
 * Follows one running research and closes itself when that ends. Show sets the id and fills the
 * head once; OnUIRefresh then reads the model again on each call.
 */
#include "features/home/research/ResearchUpgradeProgressUI.h"

#include "app/GameFlow.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "state/models/ClientModel.h"
#include "state/rules/castles/Research.h"

namespace velmor {

VELMOR_CONTROLLER(ResearchUpgradeProgressUI);

void ResearchUpgradeProgressUI::Show(int research)
{
    researchId = research;
    const int pos = DataHelper::ResearchPosIdFromResearchId(research);
    ShowHead(ResearchPosInfo::Get(pos), GameFlow::Instance().Client().ResearchLevel(pos));
    OnUIRefresh();
}

void ResearchUpgradeProgressUI::OnUIRefresh()
{
    // Refreshes that come before Show have no research to follow.
    if (researchId == 0)
        return;
    const ClientModel& client = GameFlow::Instance().Client();
    const int timeFinished = client.GameModel().Reseaching().Get(researchId);
    // A research may leave the model early or simply run out; either one closes the dialog.
    if (!client.IsResearching(researchId) || timeFinished < client.ServerNow()) {
        progressTimer->Stop();
        return Close();
    }
    // The watch answers true at first, so the first refresh starts the timer. Later changes
    // restart it with the new finish time.
    if (changes.Changed(client.GameModel()))
        progressTimer->Show(researchId, timeFinished);
    if (second.Changed(client.ServerNow()))
        progressTimer->RefreshTimer();
}

} // namespace velmor
