/*
 * Follows the way into the game and back out: intro, sign-in, choice of a kingdom, stored session,
 * lost links and logging out. The tests drive the real screens while the sandbox server is told to
 * refuse, drop or delay what comes next, so such an order has to be given before the tap that
 * sends the request. Most paths end either at the home or at a login screen with no stored
 * session, and several then play on to show that the game can still be entered.
 */
#include "app/account/AccountActions.h"
#include "app/launch/ServerChoice.h"
#include "app/login/LoginUI.h"
#include "app/states/GameStates.h"
#include "data/text/TextData.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/RequestDispatcher.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedOutside.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class LoginJourney : public Journey {
protected:
    /// Waits for the dialog with that text, and taps its OK.
    void Acknowledge(const std::string& text)
    {
        ui.WaitUntil([&] { return ui.ShowsText(text); }, text);
        ui.Tap("MessageUI/buttonConfirm");
    }

    void Acknowledge(Text text) { Acknowledge(TextData::getClientText(text)); }

    void Pan(std::string_view control)
    {
        ui.Tap(control);
        ui.Wait(2);
    }

    // Checks the stored session too: a session left behind would let the next launch skip the
    // login.
    void ExpectLoginScreen()
    {
        WaitForState(GameState::Login);
        ui.WaitFor("LoginUI");
        EXPECT_EQ(services->ProtectedStore().GetString("Session"), "");
    }

    // The loading covers the button, so it has to be gone before the tap.
    void Play()
    {
        ui.WaitUntilGone("LoadingUI");
        ui.Tap("LoginUI/buttonPlay");
    }
};

TEST_F(LoginJourney, TheFirstRunLeadsThroughTheIntroAndAKingdomToTheHome)
{
    // Removing the mark makes this launch count as the first and show the intro.
    services->Preferences().DeleteKey("INTRO_FINISHED");
    Launch();
    // Taps through however many pages there are, until the intro itself stores that it is
    // finished.
    while (services->Preferences().GetInt("INTRO_FINISHED") == 0) {
        ui.WaitFor("IntroUI/tapHint");
        ui.Tap("IntroUI/buttonNext");
    }
    WaitForState(GameState::Login);
    Play();

    ui.WaitFor("CreateRoleUI");
    // The kingdom shown first is not assumed. At most five steps look for Meriveth, so a name that
    // never comes up fails the checks below instead of looping forever.
    for (int turn = 0; turn < 5 && ui.Read("kingdomName") != "Meriveth"; ++turn)
        Pan("buttonNext");
    Pan("buttonNext");
    EXPECT_EQ(ui.Read("kingdomName"), "Durnhal");
    Pan("buttonPrev");
    EXPECT_EQ(ui.Read("kingdomName"), "Meriveth");
    Pan("'Tamboru'");
    ui.Type("inputRoleId", "<b>Ash</b>");
    ui.Tap("CreateRoleUI/buttonConfirm");

    ui.Wait(4);
    // Neither back nor enter may leave the kingdom's introduction: buttonBegin must still be there
    // to tap.
    ui.PressBack();
    ui.PressEnter();
    ui.Shot("app/kingdom-intro");
    ui.Tap("buttonBegin");
    WaitForState(GameState::Home);
    // Stops the test when nothing was received, since the next line reads the first entry.
    ASSERT_EQ(server.Received(Command::CreateRole).size(), 1u);
    EXPECT_EQ(server.Received(Command::CreateRole)[0].getInt(1), 3);

    Restart();
    ui.WaitFor("RoleLoadUI");
    // The markup in the name must be shown as typed, not applied.
    EXPECT_EQ(ui.Read("roleName"), "<b>Ash</b>");
}

TEST_F(LoginJourney, ARestartReturnsWithTheStoredSession)
{
    EnterHome();
    EXPECT_TRUE(Flow().Player().IsRoleLoaded);
    EXPECT_FALSE(ui.Shows("StartUI"));

    Restart();
    ui.WaitFor("RoleLoadUI");
    EXPECT_EQ(ui.Read("RoleLoadUI/roleName"), RoleName);
    ui.Shot("app/role");
    ResumeToHome();
    EXPECT_EQ(Client().IndexModel().RoleId(), RoleName);
}

TEST_F(LoginJourney, TheNameIsCheckedAndClosingTheKingdomChoiceLogsOut)
{
    LaunchToLogin();
    ui.Shot("app/login");
    Play();
    ui.WaitFor("CreateRoleUI");
    ui.Shot("app/kingdom");

    ui.Tap("CreateRoleUI/buttonConfirm");
    Acknowledge(Text::RoleNameEmpty);
    ui.Type("inputRoleId", "The Admin");
    ui.PressEnter();
    Acknowledge(Text::RoleNameRefused);
    EXPECT_TRUE(server.Received(Command::CreateRole).empty());

    // This refusal comes from the server, and its text is shown as sent. The dialog stays open, so
    // it can be closed below.
    server.RefuseNext(1, "That name is taken.");
    ui.Type("inputRoleId", RoleName);
    ui.Tap("CreateRoleUI/buttonConfirm");
    Acknowledge("That name is taken.");

    ui.Tap("CreateRoleUI/buttonClose");
    EXPECT_FALSE(ui.Shows("CreateRoleUI"));
    ExpectLoginScreen();
}

TEST_F(LoginJourney, ARefusedSessionLeadsToTheLoginScreen)
{
    EnterHome();
    // The server refuses once with the link kept and once with it cut. Playing on at the end of a
    // turn stores a new session for the next restart to present.
    for (const bool disconnect : {false, true}) {
        server.RefuseNext(1, "Who are you?", disconnect);
        Restart();
        Acknowledge("Who are you?");
        ExpectLoginScreen();
        Play();
        ResumeToHome();
    }
}

TEST_F(LoginJourney, AnUpdateIsDemandedOrOffered)
{
    const std::string storePage = "https://store.example/velmor";
    VelmorSettings::Instance().MultiAppConfig.GooglePlayURL = storePage;
    EnterHome();

    server.RefuseNext(RequestDispatcher::StatusUpdateRequired, "Too old.", true);
    Restart();
    ui.WaitFor("MessageUI");
    ui.Shot("app/update");
    Acknowledge(Text::UpdateAvailable);
    // Confirming a required update opens the store page.
    EXPECT_THAT(services.Device().OpenedUrls, ElementsAre(storePage));

    server.WithWorld([](sandbox::World& world) { world.HasNewVersion = true; });
    Play();
    ui.WaitFor("MessageActionUI");
    ui.Tap("MessageActionUI/btnCancel");
    ResumeToHome();
    // The offer was cancelled, so the count stays at the one page opened by the required update.
    EXPECT_EQ(services.Device().OpenedUrls.size(), 1u);
}

TEST_F(LoginJourney, AServerThatIsDownCanBeTriedAgain)
{
    server.Stop();
    LaunchToLogin();
    Play();
    Acknowledge(Text::ServerUnreachable);
    // The message comes back by itself because the OK above has tried again and failed.
    ui.WaitFor("MessageUI");
    ui.Shot("app/server-down");

    // Started while the second message is open, so the retry behind its OK is the first to get
    // through.
    server.Start();
    Acknowledge(Text::ServerUnreachable);
    ui.WaitFor("CreateRoleUI");
}

TEST_F(LoginJourney, ARoleWhoseCreationWasNeverAnsweredIsFoundOnTheRetry)
{
    LaunchToLogin();
    Play();
    ui.WaitFor("CreateRoleUI");
    ui.Type("inputRoleId", RoleName);
    // The link breaks at the creation, so the client cannot tell whether the role exists. The
    // retry must find it and lead on to the home.
    server.DropLinkAtNext();
    ui.Tap("CreateRoleUI/buttonConfirm");
    Acknowledge(Text::ConnectionLost);
    ResumeToHome();
}

TEST_F(LoginJourney, ADroppedConnectionIsRetriedAndCatchesUp)
{
    EnterHome();
    server.DropLinks();
    // Changed while the link is down, so the client still holds the old amount until the retry
    // fetches the role again.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Cash] = 4321; });
    EXPECT_NE(Client().GameModel().Cash(), 4321);
    Acknowledge(Text::ConnectionLost);
    ui.WaitUntilGone("LoadingUI");
    EXPECT_EQ(Client().GameModel().Cash(), 4321);
    EXPECT_EQ(Flow().States().CurrentState(), GameState::Home);

    for (const bool disconnect : {false, true}) {
        server.DropLinks();
        // Set before the message is confirmed, so that it meets the first request of the retry.
        server.RefuseNext(1, "Who are you?", disconnect);
        Acknowledge(Text::ConnectionLost);
        Acknowledge("Who are you?");
        ExpectLoginScreen();
        Play();
        ResumeToHome();
    }
}

TEST_F(LoginJourney, ASecondPlayWhileTheRoleLoadsLeavesALostLinkToTheGame)
{
    EnterHome();
    AccountActions::LogOut();
    ExpectLoginScreen();
    // The guild's data, which the role waits for, is slow: the login screen stays in reach meanwhile.
    server.Game().Inject({.Only = Command::GuildData, .DelaySeconds = 3});
    Play();
    ui.WaitUntil([&] { return !server.Received(Command::GuildData).empty(); }, "the guild's data asked for");
    // A second press that got through before the loading covered the button; its reply is lost.
    server.DropNext();
    ui.Find("LoginUI").Get<LoginUI>().OnPlay();
    ResumeToHome();

    // The lost reply of the second press must not keep a claim on the link: this loss has to be
    // handled as one during play, and the refusal then leads from the home to the login.
    server.DropLinks();
    server.RefuseNext(1, "Who are you?");
    Acknowledge(Text::ConnectionLost);
    Acknowledge("Who are you?");
    ExpectLoginScreen();
    EXPECT_FALSE(ui.Shows("HomeUI"));
    Play();
    ResumeToHome();
}

TEST_F(LoginJourney, LoggingOutForgetsTheSessionThePlayerAndTheStateStack)
{
    EnterHome();
    // Puts a second home above the first, so that the stack holds one for logging out to clear.
    Flow().States().PushGameState(GameState::Home);
    WaitForState(GameState::Home);
    AccountActions::LogOut();
    ExpectLoginScreen();
    EXPECT_EQ(Client().IndexModel().RoleId(), "");
    EXPECT_FALSE(Flow().States().IsStateInStack(GameState::Home));

    Play();
    ui.WaitFor("RoleLoadUI");
    ui.PressBack();
    ExpectLoginScreen();
    // The back that left the role's card must not also open the question about leaving; the next
    // one does.
    EXPECT_FALSE(ui.Shows("exitGameUI"));
    ui.PressBack();
    EXPECT_TRUE(ui.Shows("exitGameUI"));
}

TEST_F(LoginJourney, AFailedSignInIsReportedAndASuccessfulOneLogsIn)
{
    LaunchToLogin();
    ui.Tap("LoginUI/buttonFacebook");
    Acknowledge(Text::FacebookLoginFailed);
    ui.Tap("LoginUI/buttonGoogle");
    Acknowledge(Text::CouldNotConnect);
    // Both sign-ins failed before any login was sent.
    EXPECT_TRUE(server.Received(Command::Login).empty());

    services.Google().Answer = {SignInResult::Outcome::Success, "google-user", "google-token"};
    ui.Tap("LoginUI/buttonGoogle");
    ui.WaitFor("CreateRoleUI");
    EXPECT_EQ(server.Received(Command::Login).at(0).getString(16), "google-token");
}

TEST_F(LoginJourney, AnotherServerCanBeChosenUntilTheNextLaunch)
{
    using ConfigId = VelmorSettings::ConfigId;
    auto& settings = VelmorSettings::Instance();
    settings.ConfigIds.push_back(ConfigId::Dev);
    // The second entry copies the first one's connection data, so it reaches the same sandbox
    // under another name.
    settings.ServerConfigs.push_back({ConfigId::Dev, settings.ServerConfigs[0].Info});
    settings.ServerConfigs.back().Info.ServerName = "Proving Ground";

    LaunchToLogin();
    ui.Tap("StartUI/buttonServer");
    ui.PressBack();
    // Back raises a question above the open list of servers, and answering NO must leave the list
    // usable.
    ui.Tap("'NO'");
    ui.Tap("'Proving Ground'");
    WaitForState(GameState::Login);
    EXPECT_EQ(ui.Read("StartUI/buttonServer"), "PROVING GROUND");

    Restart();
    // The choice was not stored, so a new launch starts with the local server again.
    EXPECT_EQ(Flow().Server().SelectedServer(), ConfigId::Local);
}

TEST_F(LoginJourney, OnlyWhatFinishesDuringPlayIsAnnounced)
{
    EnterHome();
    // What was already complete when the role was loaded is not announced.
    EXPECT_FALSE(ui.ShowsText(" complete: "));

    Edit([](sandbox::Role& role) { role.Castles.at(1).Buildings.at(BuildingType::Farm).Level = 9; });
    EXPECT_TRUE(ui.ShowsText("- Farm (Lv.9)"));

    constexpr int Navy = 501;
    Edit([&](sandbox::Role& role) { role.ResearchEndsAt[Navy] = services.Clock().UtcSeconds() + 60; });
    // The research ends 60 seconds ahead, so skipping 61 puts the clock just past its end.
    ui.Skip(61);
    ui.WaitUntil([&] { return ui.ShowsText("Research complete: "); }, "the research notice");
}

} // namespace
} // namespace velmor
