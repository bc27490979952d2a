/*
 * Signs the player in with Apple, keeping the user id in the preferences and the token in the
 * protected store. AppleSignIn starts afresh, while CheckAppleCredentialStatusForUserId asks about
 * a known id and falls back on the same SignInWithApple when that id is no longer good.
 */
#include "app/signin/AppleAccount.h"

#include "base/Format.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"

namespace velmor {

AppleAccount::AppleAccount(Services& services) : services(services), apple(*services.Outside().Apple) {}

bool AppleAccount::IsSupported() const
{
    return apple.IsSupported();
}

void AppleAccount::AppleSignIn(OnResult onResult, OnError onError)
{
    // Support decides only about the callback; the sign-in is requested either way.
    if (IsSupported())
        apple.SetRevokedCallback(Owned([this](const std::string& text) { CredentialsRevoked(text); }));
    SignInWithApple(onResult, onError);
}

void AppleAccount::SignInWithApple(OnResult onResult, OnError onError)
{
    apple.SignIn(Owned([this, onResult, onError](const SignInResult& result) {
        if (!result.Ok()) {
            onError(Format("Sign in with Apple failed {0} {1}", result.ErrorCode, result.ErrorText));
            return;
        }
        // Both values are stored before onResult runs, so the caller can already read them back
        // there.
        services.Preferences().SetString(AppleUserIdKey, result.UserId);
        services.ProtectedStore().SetString(AppleTokenKey, result.Token);
        onResult(result.UserId, result.Token, result.Email);
    }));
}

void AppleAccount::CredentialsRevoked(const std::string& text)
{
    Log::Info("Received revoked callback " + text);
    // The token is left in place; a later sign-in overwrites it and AppleSignOut deletes it.
    services.Preferences().DeleteKey(AppleUserIdKey);
}

void AppleAccount::AppleSignOut()
{
    services.Preferences().DeleteKey(AppleUserIdKey);
    services.ProtectedStore().DeleteKey(AppleTokenKey);
    services.ProtectedStore().Save();
}

void AppleAccount::CheckAppleCredentialStatusForUserId(const std::string& appleUserId, const std::string& appleToken,
                                                       OnResult onResult, OnError onError)
{
    using enum AppleCredentialResult::Credential;
    // Captures copies, since the answer may come after the caller's strings are gone.
    const auto onState = [=, this](const AppleCredentialResult& result) {
        if (!result.State) {
            onError(Format("Error while trying to get credential state {0} {1}", result.ErrorCode, result.ErrorText));
        } else if (result.State == Authorized) {
            onResult(appleUserId, appleToken, {});
        } else if (result.State == Revoked || result.State == NotFound) {
            // Deleted before the new sign-in, so that a failed one does not leave the dead id
            // behind.
            services.Preferences().DeleteKey(AppleUserIdKey);
            SignInWithApple(onResult, onError);
        }
    };
    apple.GetCredentialState(appleUserId, Owned(onState));
}

} // namespace velmor
