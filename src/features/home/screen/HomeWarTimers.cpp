/*
 * Shows a countdown for each of four war activities and enters the one that is tapped. Once a
 * second Tick takes a single server time and hands it to every timer with that activity's start
 * and end, and the timer decides by itself whether to show. Nothing is remembered between ticks,
 * so Redraw can simply call Tick.
 */
#include "features/home/screen/HomeWarTimers.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "base/Numbers.h"
#include "features/siege/OpenSiege.h"
#include "features/war/OpenWar.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/war/TDCModel.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(HomeActivityTimer);
VELMOR_CONTROLLER(HomeWarTimers);

void HomeActivityTimer::Refresh(int64_t now, int64_t startTime, int64_t endTime) const
{
    // With a lead of 600 and a start at 5000 the timer appears from 4401 on, as the comparison is
    // strict. The saturating subtraction keeps a very small start time from wrapping round to a
    // huge one.
    const bool isNear =
        beforeStartTimeDuration <= 0 || SaturatingSub<int64_t>(startTime, beforeStartTimeDuration) < now;
    // The end is exclusive: at endTime itself the timer is already hidden, so the time left below
    // is above zero until then.
    const bool isRunning = isNear && now < endTime;
    SetActive(isRunning);
    if (!isRunning)
        return;
    const bool hasStarted = startTime <= now;
    // No war runs for days on end; a time so far off reads in days, as a clock it would not fit.
    const int64_t left = SaturatingSub(hasStarted ? endTime : startTime, now);
    textTimer.SetText(left < UIHelper::LongestClockSeconds ? UIHelper::RunningTimer3(left)
                                                           : UIHelper::RunningTimer4(UIHelper::HeldForDays(left)));
    // Tells the scene which of the two countdowns is running, to the start or to the end.
    GetNode().SetProperty("started", hasStarted);
}

void HomeWarTimers::Tick()
{
    const ClientModel& client = Client();
    const auto refresh = [now = client.ServerNow()](const HomeActivityTimer& timer,
                                                    const SyncArrayPrimive<int64_t>& startAndEnd, bool locked) {
        // Index 0 is the start and index 1 the end. A locked feature gets an end of 0, which the
        // server time has long passed, so its timer stays hidden.
        timer.Refresh(now, startAndEnd[0], locked ? 0 : startAndEnd[1]);
    };
    const BattleModel& battle = client.BattleData();
    refresh(*guildWarTimer, battle.GuildWarTime(), false);
    refresh(*tdcTimer, battle.TDCData().WarTime(), false);
    // Like the war times, StartTime holds both a start and an end.
    refresh(*arenaTimer, battle.ArenaData().StartTime(), client.IsGameFeatureLocked(GameFeature::Arena));
    refresh(*coloaTimer, battle.CoLoaData().WarTime(), client.IsGameFeatureLocked(GameFeature::CoLoaSiege));
}

void HomeWarTimers::ShowArena()
{
    GameFlow::Instance().NET_FetchArena(0, Owned([](bool success) {
                                            // The arena is entered only after the fetch has
                                            // succeeded; on failure the player stays at home.
                                            if (success)
                                                GameFlow::Instance().States().ShowGameState(GameState::Arena,
                                                                                            {.CaptureHome = true});
                                        }),
                                        true);
}

void HomeWarTimers::ShowGuildWar()
{
    EnterWar(WarKind::Guild, WarEntry::FromHome);
}

void HomeWarTimers::ShowDovavOzuWar()
{
    EnterWar(WarKind::DovavOzu, WarEntry::FromHome);
}

void HomeWarTimers::ShowCoLoaWar()
{
    EnterCoLoaWar();
}

} // namespace velmor
