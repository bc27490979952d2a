#pragma once

#include "base/Format.h"
#include "state/PlayerSession.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/requests/war/WarSessions.h"
#include "support/ui/Journey.h"

namespace velmor {

/// The sandbox's season: registration open for half an hour, then the round of 16 drawn from sixteen warriors, the
/// player in the first seat once registered, each round fought twenty minutes after its draw.
class ArenaJourney : public Journey {
protected:
    static constexpr const char* Register = "ArenaTabRegister";
    static constexpr const char* Bracket = "ArenaTabBattle";
    static constexpr const char* Shop = "ArenaTabShop";
    static constexpr double RegistrationSeconds = 30 * 60;
    static constexpr double RoundSeconds = 20 * 60;

    void EnterHomeAtLevel(int level, const TestSandbox::Change& change = {})
    {
        server.EditNewRoles([level, change](sandbox::Role& role) {
            role.Level = level;
            if (change)
                change(role);
        });
        EnterHome();
    }

    /// Through the home's arena timer, into the arena's game state.
    void OpenFromHome()
    {
        ui.Tap("HomeWarTimers/arenaTimer");
        WaitForState(GameState::Arena);
        ui.WaitFor("ArenaUI");
    }

    void OpenTab(const char* toggle, const char* tab)
    {
        ui.Tap(Format("ArenaUI/{0}", toggle));
        ui.WaitFor(tab);
    }

    const ArenaSessionModel& Session() { return *PlayerSession::Current().Wars().ArenaSession; }

    /// Game time passing; the rewards of the wars that end meanwhile are put away.
    void Pass(double seconds)
    {
        ui.Skip(seconds);
        ui.Wait(1);
        constexpr const char* Rewards[] = {"GiftCodeRewardsUI", "GiftRewardsUI", "MessageUI"};
        ui.CloseWithBack(Rewards, "ArenaUI");
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("arena/{0}", name)); }
};

} // namespace velmor
