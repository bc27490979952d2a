#pragma once

#include "features/home/research/ResearchProgressTimer.h"
#include "features/home/research/ResearchWatch.h"

namespace velmor {

/// One place for a research: not owned, free, or counting down.
class ResearchSlot final : public Controller {
public:
    // Stand for a research id, with a finish time of 0.
    static constexpr int NotOwned = -1;
    static constexpr int Free = 0;

    void Show(int researchId, int timeFinished);
    void RefreshProgressTimer();

    Signal<>& OnFreeSlotTap() const { return objEmpty.OnClick(); }

private:
    void ShowProgressDetail() { progressTimer->ShowProgressDetail(); }
    void ShowVip();

    Button objBusy{this, "objBusy", &ResearchSlot::ShowProgressDetail};
    Button objEmpty{this, "objEmpty"};
    Button objDisabled{this, "objDisabled", &ResearchSlot::ShowVip};
    Image researchIcon{this, "researchIcon"};
    Label researchName{this, "researchName"};
    Child<ResearchProgressTimer> progressTimer{this};
};

/// The player's research slots, as the academy and the home screen show them.
class ResearchSlots final : public Controller {
public:
    /// Call it every frame. Returns whether a research has started, ended or been shortened since the last call.
    bool Refresh();
    /// Makes the next `Refresh` draw everything.
    void Invalidate() { research.Reset(); }

    Signal<> OnFreeSlotTap;

private:
    void OnCreate() override;
    void Redraw();

    List<ResearchSlot> researchSlots{this, "researchSlots"};
    ResearchWatch research;
    ChangeWatch ownedSlots;
    ChangeWatch second;
};

} // namespace velmor
