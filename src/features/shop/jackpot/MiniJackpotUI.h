#pragma once

#include "features/shop/jackpot/LuckyWheel.h"
#include "framework/ui/ChangeWatch.h"

namespace velmor {

class MiniJackpotModel;

/// The promotion's lucky wheel: 12 slots, the last its cash prize, spun with the tickets that the promotion's
/// purchases earn. The home keeps the window between openings.
class MiniJackpotUI final : public LuckyWheel {
public:
    static constexpr int NUM_REWARDS = 12;

    MiniJackpotUI();

    void Show();
    void Spinx1();
    void Spinx10();

private:
    void OnUIRefresh() override;
    void Refresh() override;
    void RefreshTimer();
    void ShowSlot(GiftItemCell& cell, int slot) const override;
    const MiniJackpotModel& Model() const;

    Label totalCash{this, "totalCash"};
    Label spinNumber{this, "spinNumber"};
    Label jackpotCash{this, "jackpotCash"};
    Label currentTickets{this, "currentTickets"};
    Label timer{this, "timer"};
    List<Node> tickedRewards{this, "tickedRewards"};
    Button buttonSpinx1{this, "buttonSpinx1", &MiniJackpotUI::Spinx1};
    Button buttonSpinx10{this, "buttonSpinx10", &MiniJackpotUI::Spinx10};

    ChangeWatch versionJackpot;
    ChangeWatch preSec;
};

} // namespace velmor
