#pragma once

#include "base/Callback.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The outside account services. Every callback is called once, from Services::Poll().
namespace velmor {

struct SignInResult {
    enum class Outcome { Success, Cancelled, Failed };

    Outcome Status = Outcome::Failed;
    std::string UserId;
    std::string Token;
    std::string Email;
    std::string ErrorCode; // the name that the service gives the error
    std::string ErrorText;

    bool Ok() const { return Status == Outcome::Success; }
};

struct AppleCredentialResult {
    enum class Credential { Revoked, Authorized, NotFound, Transferred };

    std::optional<Credential> State; // none after an error
    std::string ErrorCode;
    std::string ErrorText;
};

class IAppleSignIn {
public:
    virtual ~IAppleSignIn() = default;

    virtual bool IsSupported() const = 0;
    /// Asks for the full name and the e-mail.
    virtual void SignIn(Callback<const SignInResult&> onDone) = 0;
    virtual void GetCredentialState(const std::string& userId, Callback<const AppleCredentialResult&> onDone) = 0;
    /// Called with the service's text each time the player withdraws the credential.
    virtual void SetRevokedCallback(Callback<const std::string&> onRevoked) = 0;
};

struct FacebookAccessToken {
    std::string UserId;
    std::string Token;
    std::vector<std::string> Permissions;
};

class IFacebook {
public:
    enum class Access { Read, Publish };
    using Form = std::vector<std::pair<std::string, std::string>>;

    virtual ~IFacebook() = default;

    virtual bool IsSupported() const { return true; }
    /// onDone is called whether or not it worked: ask IsInitialized().
    virtual void Initialize(Callback<> onDone, Callback<bool> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// onDone is called whether or not it worked: ask AccessToken().
    virtual void LogIn(Access access, const std::vector<std::string>& permissions, Callback<> onDone) = 0;
    virtual void LogOut() = 0;
    /// None while nobody is logged in.
    virtual std::optional<FacebookAccessToken> AccessToken() const = 0;

    /// onDone gets the error text, empty on success.
    virtual void Post(const std::string& graphPath, const Form& form, Callback<const std::string&> onDone) = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

struct GoogleSignInConfiguration {
    std::string WebClientId;
    bool RequestIdToken = false;
    bool RequestEmail = false;
    bool UseGameSignIn = false;
};

class IGoogleSignIn {
public:
    virtual ~IGoogleSignIn() = default;

    virtual bool IsSupported() const { return true; }
    virtual void SignIn(const GoogleSignInConfiguration& configuration, Callback<const SignInResult&> onDone) = 0;
    virtual void SignOut() = 0;
    virtual void Disconnect() = 0;
};

} // namespace velmor
