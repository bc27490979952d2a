/*
 * Leads from the title picture to the home. A stored session is checked at once; otherwise the
 * login screen opens, and its ways in all meet in Attempt, which connects and then sends the
 * request. HandleLoginResponse sends an account without a role to the role creation and lets one
 * with a role wait for its data. Execute looks for the loaded role in each frame and ends with the
 * role card or, for a new role, after the intro. The flags createNewRole and didShowRoleLoaded
 * steer this and are cleared whenever the login starts over.
 */
#include "app/login/LoginState.h"

#include "app/GameFlow.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/launch/InitState.h"
#include "app/launch/ServerChoice.h"
#include "app/launch/StartScreen.h"
#include "app/login/CreateRoleUI.h"
#include "app/login/LoginUI.h"
#include "app/login/RoleLoadUI.h"
#include "app/signin/AppleAccount.h"
#include "app/signin/FacebookAccount.h"
#include "app/signin/GoogleAccount.h"
#include "app/sound/SoundScheduler.h"
#include "app/states/GameStates.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/Session.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/Connection.h"
#include "state/requests/IFlow.h"
#include "state/requests/account/AccountResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/UIHelper.h"
#include "ui_common/dialogs/MessageActionUI.h"

namespace velmor {

namespace {

using TextData::getClientText;

GameUI& Ui()
{
    return GameUI::Instance();
}

template <class Screen>
void Release(Weak<Screen>& screen, bool destroy = true)
{
    // The member is cleared as the screen is handed over, so that later checks such as the one in
    // ShowCreateRole see it as gone.
    Ui().ReleaseUI(std::exchange(screen, nullptr), destroy);
}

void ShowProgress(Text status, bool delay)
{
    Ui().ShowLoading(getClientText(status), delay, true);
}

/// Returns whether the service exists here, and tells the player when it does not.
bool BeginSignIn(bool isSupported, Text status)
{
    if (isSupported)
        ShowProgress(status, false);
    else
        Ui().ShowMessage(getClientText(Text::Notice), getClientText(Text::ServiceUnavailable));
    return isSupported;
}

void ShowSignInFailure(Text message)
{
    GameUI& ui = Ui();
    // The message opens once the loading display has gone. The callback belongs to the UI, as this
    // free function has no owner of its own.
    ui.HideLoading(ui.Owned([message] { Ui().ShowMessage(getClientText(Text::Notice), getClientText(message)); }));
}

void OpenStorePage()
{
    Services::Current().Device().OpenUrl(VelmorSettings::StoreURL());
}

} // namespace

void LoginState::Enter()
{
    flow.HideTutorial();
    flow.States().ClearStack();
    // Cleared before DoLogin, because Execute would otherwise take the former role for the new one
    // and move on.
    flow.Player().IsRoleLoaded = didShowRoleLoaded = createNewRole = false;
    startScreen.Show();
    startScreen.OfferChanges(false);
    DoLogin();
}

void LoginState::Execute()
{
    // No exit question while the role card is visible.
    if (!Ui().IsVisible(roleLoadUI.Get(), false))
        Ui().CheckShowExitGame();
    // Lets the hand-over below happen once per role. Both branches set the flag before they act;
    // without it each further frame would open another card or start another fade.
    if (!flow.Player().IsRoleLoaded || didShowRoleLoaded)
        return;

    // The portrait loads while the role card or the intro shows; done once for the same hero.
    if (!flow.IsTutorialFinished())
        flow.LoadTutorialHeroTalk();
    // An existing role gets its card, and GoHome waits for the player there. A new role may be
    // loaded before its intro is over, so that branch is tried in each frame until the intro's end
    // sets DoneShowIntro, and then goes home without a card.
    if (!createNewRole) {
        didShowRoleLoaded = true;
        Ui().HideLoading(Owned(&LoginState::ShowRoleLoaded));
    } else if (init.DoneShowIntro) {
        didShowRoleLoaded = true;
        Ui().HideLoading();
        flow.Sound().FadeOutSound();
        GoHome();
    }
}

void LoginState::Exit()
{
    Release(roleLoadUI);
    Release(createRoleUI);
    Release(loginUI);
    // The patching leaves this picture open for the login, so it is closed here.
    startScreen.Release();
}

void LoginState::DoLogin()
{
    // With a session the player is not asked anything. If the check is refused while the link
    // holds, HandleLoginResponse opens the login screen after all.
    if (flow.Player().Network().NetSession().Value().empty())
        ShowLoginUI();
    else
        Attempt(Owned([this](OnResponse onResponse) { flow.NET_CheckSession(onResponse); }));
}

void LoginState::ShowLoginUI()
{
    Ui().HideLoading();
    // Also closes the role screens, so that the login screen does not open over them.
    ForgetRole();
    startScreen.OfferChanges(true);
    loginUI = Ui().ShowUIOnTop<LoginUI>("UI/LoginUI");
    loginUI->OnPlay = Owned(&LoginState::PlayNow);
    loginUI->OnLoginFB = Owned(&LoginState::LoginFB);
    loginUI->OnLoginApple = Owned(&LoginState::LoginApple);
    loginUI->OnLoginGoogle = Owned(&LoginState::LoginGoogle);
    Log::Info("The login screen is open");
}

void LoginState::PlayNow()
{
    // The email and the password come from the server's record or from the override file. Without
    // an email the request asks for a new account; with one it signs in to that account.
    const auto& server = flow.Server().ServerConfigInfo();
    if (flow.Server().SelectedServer() == VelmorSettings::ConfigId::VN)
        CreateAccount({}, {}); // an account that the server knows by the device id
    else if (server.Email.empty())
        CreateAccount({}, server.Password);
    else
        Login(server.Email, server.Password);
}

void LoginState::Login(const std::string& account, const std::string& password)
{
    // The strings are copied, because the request goes out after the connection is made, and again
    // on a retry, when the references may no longer hold.
    Attempt(Owned([=, this](OnResponse onResponse) { flow.NET_Login(account, password, false, onResponse); }));
}

void LoginState::CreateAccount(const std::string& account, const std::string& password)
{
    Attempt(Owned([=, this](OnResponse onResponse) { flow.NET_Login(account, password, true, onResponse); }));
}

void LoginState::LoginFB()
{
    if (BeginSignIn(flow.Facebook().IsSupported(), Text::ConnectingToFacebook))
        flow.Facebook().FacebookLogin(Owned(&LoginState::FacebookAnswered));
}

void LoginState::FacebookAnswered(const LinkedAccount* account)
{
    // A null account means that the sign-in failed; the service is then signed out before the
    // player is told.
    if (!account) {
        flow.Facebook().FacebookLogOut();
        return ShowSignInFailure(Text::FacebookLoginFailed);
    }
    // Copied from the pointer, since the lambda runs after this call has returned.
    Attempt(Owned([this, user = *account](OnResponse onResponse) {
        flow.NET_LoginByFacebook(user.UserId, user.Token, {}, onResponse);
    }));
}

void LoginState::LoginGoogle()
{
    if (BeginSignIn(flow.Google().IsSupported(), Text::SigningIn))
        flow.Google().GGSignIn(Owned(&LoginState::GoogleAnswered));
}

void LoginState::GoogleAnswered(const LinkedAccount* account)
{
    if (!account) {
        flow.Google().GGSignOut();
        return ShowSignInFailure(Text::CouldNotConnect);
    }
    Attempt(Owned([this, user = *account](OnResponse onResponse) {
        flow.NET_LoginByGoogle(user.UserId, user.Token, onResponse);
    }));
}

void LoginState::LoginApple()
{
    // This service reports success and failure through two callbacks, where the other two use one
    // with a null account.
    if (BeginSignIn(flow.Apple().IsSupported(), Text::SigningIn))
        flow.Apple().AppleSignIn(Owned(&LoginState::AppleSignedIn), Owned(&LoginState::AppleFailed));
}

void LoginState::AppleSignedIn(const std::string& userId, const std::string& token, const std::string& email)
{
    Attempt(Owned([=, this](OnResponse onResponse) { flow.NET_LoginByApple(userId, token, email, onResponse); }));
}

void LoginState::AppleFailed(const std::string& error)
{
    Log::Warning("LoginApple error: " + error);
    flow.Apple().AppleSignOut();
    ShowSignInFailure(Text::CouldNotConnect);
}

// Connects first and sends on success. The callbacks hold their own copy of `send`, so the error
// dialog can repeat the very same request after a failed connection. A link lost later starts
// again from DoLogin instead, as there may be a session by then.
void LoginState::Attempt(SendLogin send)
{
    const Callback<> connected = Owned([this, send] {
        ShowProgress(Text::SigningIn, true);
        send(Owned(&LoginState::HandleLoginResponse));
    });
    const Callback<> retry = Owned([this, send] { Attempt(send); });
    ShowProgress(Text::Connecting, false);
    flow.Player().Network().ConnectServer(Connection::ConnectTimeOut, connected,
                                          Owned([this, retry] { ShowConnectionError(retry); }),
                                          Owned(&LoginState::DisconnectedWhileLoggingIn));
}

void LoginState::ShowConnectionError(Callback<> onConfirm)
{
    const NetTCPClient& client = flow.Player().Network().NetClient();
    // The code and the text are copied now, because the client's error may have changed by the
    // time the loading display has gone and the dialog opens.
    Ui().HideLoading(Owned([onConfirm, code = client.NetErrorCode(), error = client.NetError()] {
        Ui().ShowNetError(getClientText(Text::ConnectionFailed), code, error, onConfirm);
    }));
}

// Tells whether the login is still waiting for a role. Answers and disconnects can arrive late,
// when the home is already up, and must not open the login screen over it.
bool LoginState::IsSigningIn() const
{
    return flow.States().CurrentState() == GameState::Login && !flow.Player().IsRoleLoaded;
}

void LoginState::DisconnectedWhileLoggingIn()
{
    // A second attempt, sent while the first one's role was loading, leaves its handler on the link.
    if (!IsSigningIn())
        return flow.Player().Network().ShowNetErrorAndRetry();
    ShowConnectionError(Owned(&LoginState::DoLogin));
}

void LoginState::HandleLoginResponse(const LoginResponse& response)
{
    if (!response.Success()) {
        // After a refusal that ends the connection, the error dialog's OK leads to the login screen. A refused second
        // attempt, answered once the first one's role is in, would forget that role under the home.
        if (!response.NetMsg.IsDisconnected && IsSigningIn())
            ShowLoginUI();
        return;
    }
    flow.Analytics().SetUserId(response.UserId);
    startScreen.OfferChanges(false);
    // Kept for the next screen, the role creation or the role card, which asks about the update
    // when it opens.
    showUpdateClient = response.IsNewVersion;
    if (response.RoleId.empty()) {
        Ui().HideLoading(Owned(&LoginState::ShowCreateRole));
    } else {
        // The role may have been created over a connection that was lost before the reply.
        createNewRole = false;
        // No screen opens here: the loading text stays until Execute sees the role.
        ShowProgress(Text::LoadingKingdom, true);
    }
}

void LoginState::ShowCreateRole()
{
    Log::Info("Create role");
    // A login repeated after a lost connection can lead here again; the open screen is then kept,
    // along with the name typed into it.
    if (!createRoleUI) {
        createRoleUI = Ui().ShowUIOnTop<CreateRoleUI>("UI/CreateRoleUI", true);
        createRoleUI->Show(Owned(&LoginState::CreateRole), Owned(&LoginState::LeaveRole));
    }
    createNewRole = true;
    if (showUpdateClient)
        ShowUpdateClient();
}

void LoginState::CreateRole(const std::string& name, int kingdomId)
{
    flow.NET_CreateRole(name, kingdomId, Owned([this, kingdomId](bool created) {
                            // A failed creation leaves the screen open for another try. The intro
                            // is also skipped when it was seen before or when the screen was
                            // closed while the request was out.
                            if (!created || init.DoneShowIntro || !createRoleUI)
                                return;
                            createRoleUI->ShowIntro(kingdomId, Owned([this] {
                                                        // Frees the branch in Execute that waits for the
                                                        // intro; the loading text covers the time until the
                                                        // role is in.
                                                        init.DoneShowIntro = true;
                                                        ShowProgress(Text::LoadingKingdom, true);
                                                    }));
                        }));
}

void LoginState::ShowRoleLoaded()
{
    Release(createRoleUI);
    Release(loginUI);
    const ClientModel& client = flow.Client();
    roleLoadUI = Ui().ShowUIOnTop<RoleLoadUI>("UI/RoleLoadUI");
    roleLoadUI->ShowRole(UIHelper::FixStringName(client.IndexModel().RoleId()), client.UserHeroes().WarlordId(),
                         Owned(&LoginState::GoHome), Owned(&LoginState::LeaveRole));
    if (showUpdateClient)
        ShowUpdateClient();
}

// Serves the closing of both the role creation and the role card.
void LoginState::LeaveRole()
{
    flow.Relogin();
    ShowLoginUI();
}

void LoginState::ForgetRole()
{
    // A role that only half arrived would mix with that of the next account.
    if (!flow.Client().IndexModel().RoleId().empty())
        flow.Relogin();
    // Left set, these would make Execute skip the next account's role, or hold it back for an
    // intro that does not come.
    didShowRoleLoaded = createNewRole = false;
    Release(createRoleUI);
    Release(roleLoadUI);
}

void LoginState::GoHome()
{
    // Given to the fade rather than run here, so that the login's screens, which Exit releases on
    // the change of state, stay until the fade calls it. The tutorial is checked after the change,
    // with the home as the current state.
    const Callback<> enterHome = Owned([this] {
        flow.States().ChangeState(GameState::Home);
        flow.CheckPlayTutorial();
    });
    flow.States().Fade(GameStates::LongFade, enterHome, Owned([this] { flow.Sound().PlaySoundHome(); }));
}

void LoginState::RequireClientUpdate()
{
    const Callback<> confirmed = Owned([this] {
        OpenStorePage();
        // Checked when the player confirms, not when the dialog is asked for, since the role may
        // have loaded in between. Before that the login screen is enough; afterwards the game has
        // to go back to the login.
        if (flow.States().CurrentState() == GameState::Login && !flow.Player().IsRoleLoaded)
            ShowLoginUI();
        else
            flow.ReturnToLogin();
    });
    Ui().HideLoading(Owned([confirmed] {
        Ui().ShowNetError(getClientText(Text::UpdateTitle), NET_ERROR_CLIENT, getClientText(Text::UpdateAvailable),
                          confirmed);
    }));
}

void LoginState::ShowUpdateClient()
{
    // Cleared first, so that one login response leads to one question, even if both the role
    // creation and the role card are shown. Unlike RequireClientUpdate, this lets the player
    // decline and play on.
    showUpdateClient = false;
    const auto nameButtons = [](MessageActionUI& dialog) {
        dialog.SetNameActions({getClientText(Text::UpdateTitle)});
        dialog.SetNameCancel(getClientText(Text::NotNow));
    };
    Ui().ShowMessageAction(getClientText(Text::UpdateTitle), getClientText(Text::UpdateAvailable), nameButtons,
                           [](MessageActionUI& dialog, int) {
                               OpenStorePage();
                               dialog.Cancel();
                           });
}

} // namespace velmor
