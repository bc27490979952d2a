#pragma once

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

    /// True while no role is loaded.
    bool IsTutorialFinished() const;
    /// For a role that has just reached its home.
    void CheckPlayTutorial();
    /// The quiz that earns the tutorial's reward; offered while the reward has not been taken.
    void ShowTutorialTest();

private:
    class Members;

    std::unique_ptr<Members> members;
};

} // namespace velmor
