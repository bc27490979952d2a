/*
 * Builds the application's services, owns them through Members and forwards the flow's calls to
 * them. Start enters the first state and launches MainLoop, which then updates the state and the
 * network in every frame. Members is also the request layer's IFlow, so requests reach login,
 * sign-in, sound and analytics without knowing GameFlow. The tutorial and guide pointers are
 * borrowed and may be null, which is why each call through them is checked. A session ends in
 * Relogin, which leaves the game state alone; ReturnToLogin adds the fade and the change of state
 * around it.
 */
#include "app/GameFlow.h"

#include "app/CompletionNotices.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/launch/InitState.h"
#include "app/launch/PatchingState.h"
#include "app/launch/ServerChoice.h"
#include "app/launch/StartScreen.h"
#include "app/launch/WebContent.h"
#include "app/login/LoginState.h"
#include "app/notifications/LocalNotifications.h"
#include "app/purchases/InAppPurchases.h"
#include "app/quests/FinishedQuestNotiGroup.h"
#include "app/signin/AppleAccount.h"
#include "app/signin/FacebookAccount.h"
#include "app/signin/GoogleAccount.h"
#include "app/sound/SoundScheduler.h"
#include "app/states/GameStates.h"
#include "app/tutorial/ITutorials.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/Scene.h"
#include "framework/ui/LogTagManager.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/IFlow.h"
#include "state/requests/chat/ChatService.h"
#include "ui_common/GameUI.h"
#include "ui_common/icons/VelmorAssets.h"

#include <stdexcept>

namespace velmor {

namespace {

// Not an owner: the constructor sets it, the destructor clears it, and null means that there is no
// flow.
GameFlow* instance = nullptr;

void ApplySettings()
{
    // Comes first, so that the settings read below are the refreshed ones.
    VelmorSettings::RefreshAppConfig();
    Log::SetEnabled(VelmorSettings::CheatEnable());
    Scene& scene = Scene::Current();
    scene.SetTargetFrameRate(VelmorSettings::TargetFramerate());
    if (VelmorSettings::ShowFPS())
        scene.Instantiate("UI/FrameCounter", scene.Root());
}

} // namespace

/// What the flow owns, and its answers to the request layer.
class GameFlow::Members final : public IFlow, public RoutineOwner {
public:
    // Player receives *this as its IFlow while the members declared after it do not exist yet.
    // ClientModelCreated uses none of them and can already be answered, but RoleArrived,
    // ReturnToLogin and the login calls must not arrive before construction is over.
    Members(GameFlow& flow, Services& services, const FlowOptions& options)
        : LogTags(services.Clock()), Sound(services), Notifications(services), Analytics(services.Outside()),
          Apple(services), Facebook(*services.Outside().Facebook), Google(*services.Outside().Google),
          Player(services.Clock(), services.Preferences(), services.ProtectedStore(), GameUI::Instance(), *this),
          Web(Player.Filters(), VelmorAssets::FilteredRoleNames()),
          Purchases(services, Player, Server.ServerConfigInfo()), States(Sound), Title(flow), Init(flow),
          Patching(flow, Title, options.ThreadSpeed), Login(flow, Init, Title), flow(flow)
    {
        States.Register(GameState::Init, Init);
        States.Register(GameState::Patching, Patching);
        States.Register(GameState::Login, Login);
    }

    Routine MainLoop()
    {
        // Never returns by itself. It waits before the first update, so the state entered by Start
        // is not updated until a later frame.
        for (;;) {
            co_await NextFrame();
            // State and network are guarded separately, so trouble in one does not cost the other
            // its turn in the same frame.
            Guarded("The game state", [this] { States.Update(); });
            Guarded("The network", [this] { Player.UpdateNetwork(); });
        }
    }

    void ProcessAppPaused(bool paused)
    {
        // Both pause and focus events end up here, and one switch to another application can raise
        // both. Only a real change passes: after a lost focus has set the flag to true, the pause
        // that follows returns at once.
        if (std::exchange(isAppPaused, paused) == paused)
            return;
        Notifications.ApplicationPaused(paused, Player.Client());
        if (paused)
            Player.Chat().SaveGuildChatVersion();
    }

    // Members are constructed in the order of these declarations, whatever the initialiser list
    // says, and destroyed in reverse. Sound must stay ahead of States, Player ahead of Web, Player
    // and Server ahead of Purchases, and Title and Init ahead of the states that take them.
    LogTagManager LogTags;
    SoundScheduler Sound;
    LocalNotifications Notifications;
    AnalyticsManager Analytics;
    AppleAccount Apple;
    FacebookAccount Facebook;
    GoogleAccount Google;
    PlayerSession Player;
    ServerChoice Server;
    WebContent Web;
    InAppPurchases Purchases;

    GameStates States;
    StartScreen Title;
    InitState Init;
    PatchingState Patching;
    LoginState Login;
    ITutorials* Tutorials = nullptr;
    INewbieGuide* Guide = nullptr;

private:
    // The model is replaced at every logout, so the notices have to be attached to each new one.
    void ClientModelCreated(ClientModel& client) override { AnnounceCompletions(client); }
    void RoleArrived() override
    {
        notifyFinishedQuestGroup->Setup();
        Purchases.RoleArrived();
    }
    void LevelGained(int level) override { Analytics.TrackLevelUp(level); }
    void ReturnToLogin() override { flow.ReturnToLogin(); }
    void RequireClientUpdate() override { Login.RequireClientUpdate(); }
    void ShowUpdateClient() override { Login.ShowUpdateClient(); }
    void FacebookLogin(Callback<const LinkedAccount*> onDone) override { Facebook.FacebookLogin(onDone); }
    void GGSignIn(Callback<const LinkedAccount*> onDone) override { Google.GGSignIn(onDone); }
    void FacebookLogout() override { Facebook.FacebookLogOut(); }
    void GGSignOut() override { Google.GGSignOut(); }
    void TurnSoundOn() override { Sound.TurnSoundOn(); }

    // Set after all the services above, and so not usable by their constructors.
    GameFlow& flow;
    // The scene holds the group; this is only a weak handle to it. It is created with the flow but
    // set up when a role arrives.
    Weak<FinishedQuestNotiGroup> notifyFinishedQuestGroup =
        Scene::Current()
            .Instantiate("UI/FinishedQuestNotiGroup", GameUI::Instance().AboveScreens)
            .Find<FinishedQuestNotiGroup>();
    bool isAppPaused = false;
};

GameFlow::GameFlow(const FlowOptions& options)
{
    // Runs before any service is built, so that their constructors already find the refreshed
    // configuration.
    ApplySettings();
    members = std::make_unique<Members>(*this, Services::Current(), options);
    members->Player.MakeCurrent();
    // Set last: if a service throws while it is built, the pointer stays null instead of naming a
    // flow that never came to be.
    instance = this;
}

GameFlow::~GameFlow()
{
    // The members are destroyed only after this body, so a service that asks for the flow during
    // its own destruction gets the exception from Instance, not a half-destroyed object.
    instance = nullptr;
}

GameFlow& GameFlow::Instance()
{
    if (!instance)
        throw std::logic_error("There is no GameFlow");
    return *instance;
}

void GameFlow::Start()
{
    members->Init.ChooseDefaults();
    Facebook().FacebookInit();
    Google().GGInit(VelmorSettings::GoogleWebClientId());

    Scene& scene = Scene::Current();
    // Lost focus counts as a pause, hence the negation in the second handler. The scene outlives
    // the flow, so the handlers are tied to Members and end with it.
    scene.OnPause.Add(members->Owned(&Members::ProcessAppPaused));
    scene.OnFocus.Add(members->Owned([this](bool focused) { members->ProcessAppPaused(!focused); }));

    // The state is entered before the loop starts, so the first update already has one to work on.
    States().Start(GameState::Init);
    members->StartRoutine(members->MainLoop());
}

void GameFlow::Relogin()
{
    if (members->Tutorials)
        members->Tutorials->StopTutorial();
    Sound().StopAllSound();
    Apple().AppleSignOut();
    // Comes last, because logging out replaces the client model that a running tutorial may still
    // be using.
    Player().Relogin();
}

void GameFlow::ReturnToLogin()
{
    // The callback belongs to Members, so a fade that outlasts the flow does not call into it.
    // Inside, the screens are closed before Relogin, since they show the model that it replaces.
    States().Fade(GameStates::LongFade, members->Owned([this] {
        GameUI::Instance().ForgetPlayer();
        Relogin();
        States().Restart(GameState::Login);
    }));
}

void GameFlow::SetTutorials(ITutorials* tutorials)
{
    members->Tutorials = tutorials;
}

void GameFlow::SetNewbieGuide(INewbieGuide* guide)
{
    members->Guide = guide;
}

bool GameFlow::IsTutorialFinished() const
{
    return members->Player.IsTutorialFinished();
}

int GameFlow::TutorialStep() const
{
    return Client().IndexModel().TutorialStep();
}

void GameFlow::CheckPlayTutorial()
{
    if (members->Tutorials)
        members->Tutorials->CheckPlayTutorial();
}

void GameFlow::PlayTutorialStep(int step)
{
    if (members->Tutorials)
        members->Tutorials->PlayTutorialStep(step);
}

void GameFlow::NextTutorialStep()
{
    if (members->Tutorials)
        members->Tutorials->NextTutorialStep();
}

void GameFlow::StartReplayTutorial(int step)
{
    if (members->Tutorials)
        members->Tutorials->StartReplayTutorial(step);
}

void GameFlow::SaveTutorialStep(int step)
{
    if (members->Tutorials)
        members->Tutorials->SaveTutorialStep(step);
}

void GameFlow::SkipCurrentClickStep()
{
    if (members->Tutorials)
        members->Tutorials->SkipCurrentClickStep();
}

void GameFlow::LoadTutorialHeroTalk()
{
    if (members->Tutorials)
        members->Tutorials->LoadTutorialHeroTalk();
}

void GameFlow::HideTutorial()
{
    if (members->Tutorials)
        members->Tutorials->HideTutorial();
}

int GameFlow::PlayingTutorialStep() const
{
    // Steps reported here are 0 both without tutorials and, as the header promises, while none
    // plays.
    return members->Tutorials ? members->Tutorials->PlayingStep() : 0;
}

void GameFlow::CheckPlayContextTutorial(int tutorialId)
{
    if (members->Tutorials)
        members->Tutorials->CheckPlayContextTutorial(tutorialId);
}

void GameFlow::PlayContextTutorialStep(int step)
{
    if (members->Tutorials)
        members->Tutorials->PlayContextTutorialStep(step);
}

void GameFlow::NextContextTutorialStep()
{
    if (members->Tutorials)
        members->Tutorials->NextContextTutorialStep();
}

void GameFlow::StartReplayContextTutorial(int step)
{
    if (members->Tutorials)
        members->Tutorials->StartReplayContextTutorial(step);
}

void GameFlow::SaveContextTutorialStep(int tutorialId, int step, bool loading)
{
    if (members->Tutorials)
        members->Tutorials->SaveContextTutorialStep(tutorialId, step, loading);
}

bool GameFlow::StartNewBieGuide()
{
    // Without a guide the answer is false, the same as from a guide that declines to start.
    return members->Guide && members->Guide->StartNewBieGuide();
}

bool GameFlow::IsPlayingNewbieGuide() const
{
    return members->Guide && members->Guide->IsPlayingNewbieGuide();
}

void GameFlow::EndNewbieGuideStep()
{
    if (members->Guide)
        members->Guide->EndNewbieGuideStep();
}

void GameFlow::NextNewbieClickStep()
{
    if (members->Guide)
        members->Guide->NextNewbieClickStep();
}

PlayerSession& GameFlow::Player()
{
    return members->Player;
}

ClientModel& GameFlow::Client() const
{
    // Asked of the session on every call and not cached, so callers get the current model after a
    // logout.
    return members->Player.Client();
}

GameStates& GameFlow::States() const
{
    // A const flow can hand out a mutable service, here and below, because constness does not pass
    // through the unique_ptr to Members.
    return members->States;
}

ServerChoice& GameFlow::Server() const
{
    return members->Server;
}

WebContent& GameFlow::Web() const
{
    return members->Web;
}

SoundScheduler& GameFlow::Sound() const
{
    return members->Sound;
}

LocalNotifications& GameFlow::Notifications() const
{
    return members->Notifications;
}

AnalyticsManager& GameFlow::Analytics() const
{
    return members->Analytics;
}

InAppPurchases& GameFlow::Purchases() const
{
    return members->Purchases;
}

AppleAccount& GameFlow::Apple() const
{
    return members->Apple;
}

FacebookAccount& GameFlow::Facebook() const
{
    return members->Facebook;
}

GoogleAccount& GameFlow::Google() const
{
    return members->Google;
}

} // namespace velmor
