#pragma once

#include "features/shop/jackpot/LuckyWheel.h"
#include "framework/ui/ChangeWatch.h"

namespace velmor {

class HeroModel;
class JackpotModel;
class NumberRun;

/// The big lucky wheel: 14 slots, the last the big cash prize that all players share. One spin is free while free
/// tickets last; one or ten cost cash, and so do new rewards.
class JackpotUI final : public LuckyWheel {
public:
    JackpotUI();

    void Show();
    void Luckyx1();
    void Luckyx10();
    void RefreshRewards();
    void ShowHeroReward();

private:
    void OnUIRefresh() override;
    void Refresh() override;
    void RefreshBigCash();
    void RefreshTimer();
    void ShowSlot(GiftItemCell& cell, int slot) const override;
    Routine AfterFlyUp(Node cell) override;
    const JackpotModel& Model() const;

    Label luckyx1Price{this, "luckyx1Price"};
    Label luckyx10Price{this, "luckyx10Price"};
    Label refreshCash{this, "refreshCash"};
    Label nextRefreshTimer{this, "nextRefreshTimer"};
    Node objFreeTickets{this, "objFreeTickets"};
    Child<NumberRun> numberRun;
    Node tetflowerEffect{this, "tetflowerEffect"};
    Button buttonLuckyx1{this, "buttonLuckyx1", &JackpotUI::Luckyx1};
    Button buttonLuckyx10{this, "buttonLuckyx10", &JackpotUI::Luckyx10};
    Button buttonRefresh{this, "buttonRefresh", &JackpotUI::RefreshRewards};
    Button buttonHeroReward{this, "buttonHeroReward", &JackpotUI::ShowHeroReward};

    ChangeWatch versionJackpot;
    ChangeWatch preSec;
    /// The last hero that a redraw found on the wheel.
    Ref<HeroModel> heroReward;
    int bigCash = 0;
    bool initialized = false;
};

} // namespace velmor
