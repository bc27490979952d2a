#pragma once

#include "app/states/StateHandler.h"

#include <string>

namespace velmor {

class CreateRoleUI;
class GameFlow;
class InitState;
class LoginUI;
class RoleLoadUI;
class StartScreen;
struct LinkedAccount;
struct LoginResponse;

/// From the title to the home: the ways in, creating a role, and waiting for the role to arrive.
class LoginState final : public StateHandler {
public:
    LoginState(GameFlow& flow, InitState& init, StartScreen& startScreen)
        : flow(flow), init(init), startScreen(startScreen)
    {
    }

    void Enter() override;
    void Execute() override;
    void Exit() override;

    void Login(const std::string& account, const std::string& password);
    void CreateAccount(const std::string& account, const std::string& password);

    void RequireClientUpdate();
    void ShowUpdateClient();

private:
    using OnResponse = Callback<const LoginResponse&>;
    /// Sends one kind of login request over the open connection.
    using SendLogin = Callback<OnResponse>;

    void DoLogin();
    void ShowLoginUI();
    void PlayNow();

    void LoginFB();
    void FacebookAnswered(const LinkedAccount* account);
    void LoginGoogle();
    void GoogleAnswered(const LinkedAccount* account);
    void LoginApple();
    void AppleSignedIn(const std::string& userId, const std::string& token, const std::string& email);
    void AppleFailed(const std::string& error);

    void Attempt(SendLogin send);
    void ShowConnectionError(Callback<> onConfirm);
    /// The login screen's replies and lost links count only until the role is in.
    bool IsSigningIn() const;
    void DisconnectedWhileLoggingIn();
    void HandleLoginResponse(const LoginResponse& response);

    void ShowCreateRole();
    void CreateRole(const std::string& name, int kingdomId);
    void ShowRoleLoaded();
    void LeaveRole();
    void ForgetRole();
    void GoHome();

    GameFlow& flow;
    InitState& init;
    StartScreen& startScreen;

    Weak<LoginUI> loginUI;
    Weak<CreateRoleUI> createRoleUI;
    Weak<RoleLoadUI> roleLoadUI;
    bool didShowRoleLoaded = false;
    bool createNewRole = false;
    bool showUpdateClient = false;
};

} // namespace velmor
