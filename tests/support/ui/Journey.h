#pragma once

#include "app/GameFlow.h"
#include "app/states/GameState.h"
#include "framework/net/codec/FBEncode.h"
#include "support/TestSandbox.h"
#include "support/TestServices.h"
#include "support/ui/Displays.h"
#include "support/ui/UiDriver.h"

#include <functional>

#include <gmock/gmock.h>

namespace velmor {

class Application;

/// The real client against the sandbox, in one process, on a clock that stands still while a message is on its way.
/// The profile starts in English, with the intro seen. docs/adding-a-screen.md is the guide.
class Journey : public testing::Test, public Owner {
protected:
    static constexpr const char* RoleName = "Red Heron";

    /// Without a folder, the content that the build made.
    explicit Journey(std::string shareFolder = {});
    ~Journey() override;

    /// These two come before the launch.
    void SetLanguage(UILanguage language);
    void SetDisplay(const SceneOptions& options);
    /// Both of the display's.
    void ShowOn(const Display& display);

    /// The quick way in: launches, signs in, creates a role in that kingdom, and waits until the home takes taps.
    void EnterHome(int kingdomId = 1);
    /// Changes the role on the server, and waits until the client has it.
    void Edit(const TestSandbox::Change& change);
    /// Ends the role's running wars without a result, for journeys that pass hours of game time on other matters:
    /// otherwise a war's outcome arrives and covers the screen.
    void SettleTheWars();

    /// Starts the game; no frame has run yet.
    void Launch();
    void LaunchToLogin();
    /// From the login screen to the home, for an account without a role.
    void SignInAndCreateRole(int kingdomId);
    /// Ends the game and launches it again with the same profile and server. Scripted devices start afresh.
    void Restart();
    /// The same, with the fresh devices set up before the game starts.
    void Restart(const std::function<void()>& beforeLaunch);
    /// From a launch with a stored session, through the role's card, to the home.
    void ResumeToHome();
    /// Until it is the current state and no fade is running.
    void WaitForState(GameState state);

    /// Taps a button, and waits until the dialog that it opens stands still.
    void TapToOpen(const std::string& button, const std::string& dialog);
    /// Taps one of a dialog's controls, and waits until the dialog has gone.
    void TapToLeave(const std::string& dialog, const std::string& control = "buttonClose");
    /// Agrees to the question about spending diamonds, which only the first spending asks.
    void ConfirmSpending();
    /// The first fields of the last such request; empty when none was sent.
    std::vector<int> LastSent(Command command, int fieldCount);
    /// Pushes one sync element as the role's own push, as a server might at any moment, and lets it arrive.
    void PushSync(FBEncode element);

    GameFlow& Flow() { return GameFlow::Instance(); }
    ClientModel& Client() { return Flow().Client(); }

    TestServices services;
    TestSandbox server{services.Clock(), {.SkipTutorial = true}};

    /// Real time spent in the sandbox so far: it stands in for a server that would answer from another machine.
    double ServerSeconds() const { return serverSeconds; }
    /// Whether a reply or a push is on its way to the client: the clocks stand still meanwhile, unless a test
    /// holds them otherwise.
    bool IsMessageOnItsWay();

private:
    friend class DisplayTour;

    SceneOptions display;
    double serverSeconds = 0;
    std::optional<UiDriver> driver{std::in_place, services.Clock()};
    std::unique_ptr<Application> application;

protected:
    UiDriver& ui = *driver;
};

} // namespace velmor
