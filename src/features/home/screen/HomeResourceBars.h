#pragma once

#include "engine/Widgets.h"
#include "features/home/screen/HomePanel.h"
#include "framework/ui/ChangeWatch.h"

namespace velmor {

/// One figure of the top row, with a remark under it and a gauge of how full its store is.
class HomeResourceBar final : public Controller {
public:
    void ShowAmount(int64_t value) const;
    void ShowFill(int64_t stored, int64_t cap) const;
    void ShowProduction(int64_t perHour) const;
    void ShowRemark(std::string_view text) const { remark.SetText(text); }

private:
    Label amount{this, "amount"};
    Label remark{this, "remark"};
};

/// Turns, gold, food, soldiers and cash, as they stand now rather than as the server last settled them.
class HomeResourceBars final : public HomePanel {
public:
    void Redraw() override;
    void RefreshChanged() override;
    void Tick() override;

private:
    void RefreshGame();
    void RefreshProduction();
    void RefreshTurns();
    void ShowTurnInfo();
    void ShowGoldInfo();
    void ShowFoodInfo();
    void ShowSoldiersInfo();
    void ShowPayment();

    Child<HomeResourceBar> turn{this, "turnBar"};
    Child<HomeResourceBar> gold{this, "goldBar"};
    Child<HomeResourceBar> food{this, "foodBar"};
    Child<HomeResourceBar> soldiers{this, "soldierBar"};
    Child<HomeResourceBar> cash{this, "cashBar"};
    Node notiSoldiers{this, "notiSoldiers"};
    Button buttonTurns{this, "turnBar", &HomeResourceBars::ShowTurnInfo};
    Button buttonGold{this, "goldBar", &HomeResourceBars::ShowGoldInfo};
    Button buttonFood{this, "foodBar", &HomeResourceBars::ShowFoodInfo};
    Button buttonSoldiers{this, "soldierBar", &HomeResourceBars::ShowSoldiersInfo};
    Button buttonCash{this, "cashBar", &HomeResourceBars::ShowPayment};

    ChangeWatch versionGame;
    ChangeWatch versionCastles;
    /// In whole seconds of the frame clock.
    int nextRefreshDataTime = 0;
};

} // namespace velmor
