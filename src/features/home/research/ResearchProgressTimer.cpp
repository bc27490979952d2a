/*
 * Runs the countdown of one research and handles the buttons that shorten it. Show stores the
 * research, its finish time and its full duration, then draws; after that the host's calls to
 * RefreshTimer move it on until the time is up or Stop is called. Paid skipping goes through
 * SkipTimeItemUI and FinishNow, while the free skip sends its request at once. The model is asked
 * again before dialogs open, because the research may have ended in the meantime.
 */
#include "features/home/research/ResearchProgressTimer.h"

#include "app/GameFlow.h"
#include "data/tables/research/ResearchInfo.h"
#include "features/home/buildings/speed_up/ConfirmSpeedUp.h"
#include "features/home/buildings/speed_up/SkipTimeItemUI.h"
#include "features/home/research/ResearchUpgradeProgressUI.h"
#include "state/models/ClientModel.h"
#include "state/rules/castles/Construction.h"
#include "state/rules/castles/Research.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

int FinishTime(int researchId)
{
    return Client().GameModel().Reseaching().Get(researchId);
}

int SecondsUntil(int time)
{
    // Negative once the time has passed.
    return static_cast<int>(time - Client().ServerNow());
}

bool IsFreeToSkip(int seconds)
{
    // The limit itself still counts as free, and so does a time already past.
    return seconds <= DataHelper::FreeSkipSeconds(Client());
}

void FinishNow(int researchId, SkipTimeItemUI& speedUp)
{
    const auto send = [researchId](Callback<bool> reply) {
        // A research that ended while the player was deciding needs no request, and would get no reply.
        if (Client().IsResearching(researchId))
            GameFlow::Instance().NET_SkipResearchDelay(researchId, reply);
        else
            reply(true);
    };
    const int remaining = SecondsUntil(FinishTime(researchId));
    // The price covers time alone, hence the three zeros. It is settled from the time left now, so
    // a research that has meanwhile come within the free limit is finished without asking for
    // cash.
    if (!IsFreeToSkip(remaining))
        return ConfirmSpeedUp(DataHelper::CashToUpgradeBuilding(0, 0, 0, remaining), speedUp.Owned(send),
                              speedUp.Owned(&DialogController::Close), Text::ConfirmFinishResearch);
    // The speed-up dialog stays open if the request fails.
    send(speedUp.Owned([&speedUp](bool success) {
        if (success)
            speedUp.Close();
    }));
}

} // namespace

VELMOR_CONTROLLER(ResearchProgressTimer);

void ResearchProgressTimer::Show(int research, int finishedAt)
{
    researchId = research;
    timeFinished = finishedAt;
    // At least 1, because RefreshTimer divides by it.
    duration = std::max(1, DataHelper::CostTimeResearch(ResearchInfo::Get(research).Seconds, Client()));
    RefreshTimer();
}

void ResearchProgressTimer::Stop()
{
    running = false;
    timeFinished = 0;
    ShowButtons(false, false);
}

void ResearchProgressTimer::ShowButtons(bool skip, bool freeSkip)
{
    // The clone is made the first time a button has to be shown, and madeSkip then keeps later
    // calls from cloning again.
    if (skipButtons && (skip || freeSkip) && !madeSkip) {
        const Node made = binding::Clone(*skipButtons, skipButtons->Parent());
        madeSkip = Button(made.FindNode("btnSkip"));
        madeFreeSkip = Button(made.FindNode("btnFreeSkip"));
        madeSkip.OnClick().Add(Owned(&ResearchProgressTimer::SkipResearch));
        madeFreeSkip.OnClick().Add(Owned(&ResearchProgressTimer::FreeSkip));
    }
    // A host may have cloned buttons or fixed ones, so both kinds are switched.
    for (const auto& [button, shown] : {std::pair{&madeSkip, skip}, std::pair{&madeFreeSkip, freeSkip}}) {
        if (*button)
            button->SetActive(shown);
    }
    btnSkip.SetActive(skip);
    btnFreeSkip.SetActive(freeSkip);
}

void ResearchProgressTimer::RefreshTimer()
{
    const int remaining = std::max(0, SecondsUntil(timeFinished));
    running = remaining > 0;
    timer.SetText(UIHelper::RunningTimerSkip(remaining));
    // The bar fills up as time runs out: 30 seconds left of 120 give 0.75.
    if (timeBar)
        timeBar->SetValue(1 - static_cast<double>(remaining) / duration);
    // At most one button shows. With a free limit of 300 seconds, 301 left shows the paid skip and
    // 300 the free one; at 0 both are hidden.
    ShowButtons(running && !IsFreeToSkip(remaining), running && IsFreeToSkip(remaining));
}

void ResearchProgressTimer::ShowProgressDetail()
{
    if (!Client().IsResearching(researchId))
        return;
    OpenDialog<ResearchUpgradeProgressUI>(
        "UI/ResearchUpgradeProgressUI",
        Owned([id = researchId](ResearchUpgradeProgressUI& dialog) { dialog.Show(id); }));
}

void ResearchProgressTimer::FreeSkip()
{
    GameFlow::Instance().NET_SkipResearchDelay(researchId, {});
}

void ResearchProgressTimer::SkipResearch()
{
    if (!Client().IsResearching(researchId))
        return;
    OpenDialog<SkipTimeItemUI>(
        "UI/SkipTimeItemUI", Owned([id = researchId](SkipTimeItemUI& dialog) {
            // The finish time is handed over as a function, so the dialog can read it anew after
            // an item has shortened the research.
            dialog.Show({.FinishedAt = [id] { return FinishTime(id); },
                         .ResearchId = id,
                         .OnFinishNow = dialog.Owned([id](SkipTimeItemUI& speedUp) { FinishNow(id, speedUp); })});
        }));
}

} // namespace velmor
