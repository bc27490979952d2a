#pragma once

#include "app/tutorial/ContextTutorial.h"
#include "state/requests/Senders.h"

#include <memory>

namespace velmor {

class AnalyticsManager;
class AppleAccount;
class ClientModel;
class FacebookAccount;
class GameStates;
class GoogleAccount;
class InAppPurchases;
class INewbieGuide;
class ITutorials;
class LocalNotifications;
class ServerChoice;
class SoundScheduler;
class WebContent;

struct FlowOptions {
    /// The network clients' pause between reads, in milliseconds.
    int ThreadSpeed = 100;
};

/// The application object: every sender, the player's state, and the way to the application's services.
/// Every screen includes this header, so it only forward-declares what it hands out.
class GameFlow final : public Senders {
public:
    /// The services, the scene and `GameUI` must outlive it.
    explicit GameFlow(const FlowOptions& options = {});
    ~GameFlow();

    /// Throws when there is none.
    static GameFlow& Instance();

    /// Enters the first state. From then on the states and the network advance once a frame.
    void Start();

    PlayerSession& Player() override;
    /// Replaced at every logout, so do not keep the reference.
    ClientModel& Client() const;

    GameStates& States() const;
    ServerChoice& Server() const;
    WebContent& Web() const;
    SoundScheduler& Sound() const;
    LocalNotifications& Notifications() const;
    AnalyticsManager& Analytics() const;
    InAppPurchases& Purchases() const;
    AppleAccount& Apple() const;
    FacebookAccount& Facebook() const;
    GoogleAccount& Google() const;

    /// Logs out and silences the game. It leaves the game state to its caller.
    void Relogin();
    /// Fades out, closes every screen, logs out and shows the login.
    void ReturnToLogin();

    /// The tutorials live above the flow and must outlive it, or be unset first. Until set, the calls below do nothing.
    void SetTutorials(ITutorials* tutorials);
    void SetNewbieGuide(INewbieGuide* guide);

    /// True while no role is loaded.
    bool IsTutorialFinished() const;
    /// The player's saved step; 1000 when finished.
    int TutorialStep() const;
    /// For a role that has just reached its home.
    void CheckPlayTutorial();
    void PlayTutorialStep(int step);
    void NextTutorialStep();
    void StartReplayTutorial(int step);
    void SaveTutorialStep(int step);
    void SkipCurrentClickStep();
    void LoadTutorialHeroTalk();
    void HideTutorial();
    /// 0 while no tutorial plays.
    int PlayingTutorialStep() const;
    /// The quiz that earns the tutorial's reward.
    void ShowTutorialTest();

    /// For a screen that opens.
    void CheckPlayContextTutorial(int tutorialId);
    void CheckPlayContextTutorial(ContextTutorial tutorial) { CheckPlayContextTutorial(static_cast<int>(tutorial)); }
    void PlayContextTutorialStep(int step);
    void NextContextTutorialStep();
    void StartReplayContextTutorial(int step);
    void SaveContextTutorialStep(int tutorialId, int step, bool loading);

    bool StartNewBieGuide();
    bool IsPlayingNewbieGuide() const;
    void EndNewbieGuideStep();
    void NextNewbieClickStep();

private:
    class Members;

    std::unique_ptr<Members> members;
};

} // namespace velmor
