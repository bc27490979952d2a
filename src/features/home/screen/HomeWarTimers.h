#pragma once

#include "engine/Widgets.h"
#include "features/home/screen/HomePanel.h"

namespace velmor {

/// Counts down to a war's start, and then to its end. Outside that window it is hidden.
class HomeActivityTimer final : public Controller {
public:
    void Refresh(int64_t now, int64_t startTime, int64_t endTime) const;

private:
    /// How many seconds before the start it appears; 0 for any time.
    const int beforeStartTimeDuration = Property<int>("beforeStartTimeDuration");
    Label textTimer{this, "textTimer"};
};

class HomeWarTimers final : public HomePanel {
public:
    void Redraw() override { Tick(); }
    void Tick() override;
    /// Fetches the season, then enters the arena.
    void ShowArena();

    void ShowGuildWar();
    void ShowDovavOzuWar();
    void ShowCoLoaWar();

private:
    Child<HomeActivityTimer> guildWarTimer{this, "guildWarTimer"};
    Child<HomeActivityTimer> tdcTimer{this, "tdcTimer"};
    Button guildWarButton{this, "guildWarTimer", &HomeWarTimers::ShowGuildWar};
    Button tdcButton{this, "tdcTimer", &HomeWarTimers::ShowDovavOzuWar};
    Child<HomeActivityTimer> arenaTimer{this, "arenaTimer"};
    Button arenaButton{this, "arenaTimer", &HomeWarTimers::ShowArena};
    Child<HomeActivityTimer> coloaTimer{this, "coloaTimer"};
    Button coloaButton{this, "coloaTimer", &HomeWarTimers::ShowCoLoaWar};
};

} // namespace velmor
