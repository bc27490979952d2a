/*
 * Declares the offers panel and binds its widgets to scene nodes by path. An offer usually has a
 * Node that shows or hides it and a Button on the same path that takes its taps, so hiding the
 * node takes the button along. Badges and most timers are children of that path. The panel keeps
 * no copy of the offers themselves, only the activity version last drawn.
 */
#pragma once

#include "engine/Widgets.h"
#include "features/home/screen/HomePanel.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/widgets/NumberRun.h"

#include <vector>

namespace velmor {

/// The jackpots and the sales, with their countdowns. Only the big jackpot shows during the tutorial.
class HomeOffers final : public HomePanel {
public:
    void Redraw() override;
    void RefreshChanged() override;
    void Tick() override;
    /// Where the shown offers lie with the figures under them, for a view that keeps names clear of them.
    std::vector<Rect> Covers() const;

private:
    void ShowOffers();
    // With `run` false the figure is set for a fresh draw; with true it is changed from
    // RefreshChanged, when the prize has moved while on display.
    void RefreshBigJackpot(bool run);
    void RefreshHourlySale();
    void ShowHourlySale();
    void RefreshTimerSaleOffChest();
    void ShowSaleOffEvents();
    void ShowPaymentMilestones();
    // Decides on the visibility of the whole mini jackpot button, not just on its timer's text.
    void RefreshMiniJackpotTimer();
    void OpenJackpot();
    void OpenMiniJackpot();

    Node objJackpot{this, "objJackpot"};
    Button buttonJackpot{this, "objJackpot", &HomeOffers::OpenJackpot};
    Node objNotifyJackpot{this, "objJackpot.badge"};
    // Also serves as the record of the prize last shown: RefreshChanged reads its value back
    // instead of keeping a separate field.
    Child<NumberRun> bigJackpotCash{this, "bigJackpotCash"};
    Node objTimeLimitSaleOffGroup{this, "objTimeLimitSaleOffGroup"};
    Button buttonHourlySale{this, "objTimeLimitSaleOffGroup", &HomeOffers::ShowHourlySale};
    Label timerTimeLimitSaleOff{this, "objTimeLimitSaleOffGroup.timer"};
    // Lies on a path of its own, outside the hourly sale's group, so hiding that group does not by
    // itself follow from this label's path.
    Label percentSaleOff{this, "percentSaleOff.label"};
    Node iconChestSaleOff{this, "iconChestSaleOff"};
    Button buttonGearSale{this, "iconChestSaleOff", &HomeOffers::ShowSaleOffEvents};
    Label timerSaleOff{this, "iconChestSaleOff.timer"};
    Node objEventPayMilestones{this, "objEventPayMilestones"};
    Button buttonPayMilestones{this, "objEventPayMilestones", &HomeOffers::ShowPaymentMilestones};
    Node objNotifyPayMilestone{this, "objEventPayMilestones.badge"};
    Node objEventMiniJackpot{this, "objEventMiniJackpot"};
    Button buttonMiniJackpot{this, "objEventMiniJackpot", &HomeOffers::OpenMiniJackpot};
    Node objNotifyMiniJackpot{this, "objEventMiniJackpot.badge"};
    Label miniJackpotTimer{this, "objEventMiniJackpot.timer"};
    // Guards ShowOffers only. What depends on the clock or the tutorial is refreshed by Tick,
    // whatever this version says.
    ChangeWatch versionActivity;
};

} // namespace velmor
