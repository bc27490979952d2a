/*
 * Shows the player's research slots and keeps their countdowns moving. Refresh compares the model
 * with what it saw last, redraws the slots after a change and otherwise only ticks the timers.
 * Redraw gives every slot widget a research id and finish time, from which ResearchSlot::Show
 * picks its look. Taps on free slots are gathered into one signal for the host.
 */
#include "features/home/research/ResearchSlots.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "features/home/research/ResearchIcon.h"
#include "features/shop/vip/OpenVip.h"
#include "state/models/ClientModel.h"
#include "state/rules/castles/Research.h"

namespace velmor {

VELMOR_CONTROLLER(ResearchSlot);
VELMOR_CONTROLLER(ResearchSlots);

void ResearchSlot::Show(int researchId, int timeFinished)
{
    // The finish time decides whether the slot is busy. The two special ids matter only when it is
    // 0.
    objBusy.SetActive(timeFinished > 0);
    objEmpty.SetActive(researchId == Free && timeFinished == 0);
    objDisabled.SetActive(researchId == NotOwned);
    if (timeFinished < 1)
        return progressTimer->Stop();

    const ResearchInfo& info = ResearchInfo::Get(researchId);
    const ResearchPosInfo* position = ResearchPosInfo::Find(DataHelper::ResearchPosIdFromResearchId(researchId));
    // A research without a position in the tree gets an empty sprite.
    researchIcon.SetSprite(position ? UIHelper::GetResearchIcon(*position) : Sprite());
    researchName.SetText(Format("{0} ({1})", info.Name, info.Level));
    progressTimer->Show(researchId, timeFinished);
}

void ResearchSlot::ShowVip()
{
    OpenVip();
}

void ResearchSlot::RefreshProgressTimer()
{
    if (progressTimer->RunningTimer())
        progressTimer->RefreshTimer();
}

void ResearchSlots::OnCreate()
{
    for (const ResearchSlot& slot : researchSlots)
        slot.OnFreeSlotTap().Add(Owned([this] { OnFreeSlotTap(); }));
}

bool ResearchSlots::Refresh()
{
    const ClientModel& client = GameFlow::Instance().Client();
    const bool changed = research.Changed(client.GameModel());
    // The slot count is checked first so that its watch is brought up to date even when a research
    // has changed too. Behind the ||, it could be skipped and cause a second redraw on the next
    // call.
    if (ownedSlots.Changed(client.GameModel().NumOfResearchSlots()) || changed)
        Redraw();
    // Frames in which the server time has not moved leave the timers alone.
    if (second.Changed(client.ServerNow()))
        for (ResearchSlot& slot : researchSlots)
            slot.RefreshProgressTimer();
    // A new slot alone is redrawn but not reported.
    return changed;
}

void ResearchSlots::Redraw()
{
    const ClientModel& client = GameFlow::Instance().Client();
    const std::vector<int> ids = client.ResearchingIds();
    for (int i = 0; i < researchSlots.Count(); ++i) {
        // With 3 widgets, 2 owned slots and 1 research, the first counts down, the second is free
        // and the third is not owned.
        if (i >= client.GameModel().NumOfResearchSlots())
            researchSlots[i].Show(ResearchSlot::NotOwned, 0);
        else if (i >= std::ssize(ids))
            researchSlots[i].Show(ResearchSlot::Free, 0);
        else
            researchSlots[i].Show(ids[i], client.GameModel().Reseaching()[ids[i]]);
    }
}

} // namespace velmor
