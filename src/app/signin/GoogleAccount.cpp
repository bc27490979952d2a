/*
 * Signs in with Google and reports the account, or null, to the caller. GGInit must come before
 * GGSignIn, because value() throws on an empty configuration.
 */
#include "app/signin/GoogleAccount.h"

#include "state/requests/IFlow.h"

namespace velmor {

void GoogleAccount::GGInit(const std::string& webClientId)
{
    if (!configuration)
        configuration = {.WebClientId = webClientId, .RequestIdToken = true, .RequestEmail = true};
}

void GoogleAccount::GGSignIn(Callback<const LinkedAccount*> loginCallback)
{
    google.SignIn(configuration.value(), Owned([this, loginCallback](const SignInResult& result) {
                      GGAuthenticationFinished(result, loginCallback);
                  }));
}

void GoogleAccount::GGAuthenticationFinished(const SignInResult& result,
                                             const Callback<const LinkedAccount*>& loginCallback)
{
    if (!result.Ok()) {
        loginCallback(nullptr);
        return;
    }
    // Set before the callback, so that a GGSignOut called from there takes effect.
    isSignedIn = true;
    const LinkedAccount account{result.UserId, result.Token};
    loginCallback(&account);
}

void GoogleAccount::GGSignOut()
{
    // The flag is cleared as it is read, so a repeated call does nothing.
    if (std::exchange(isSignedIn, false))
        google.SignOut();
}

} // namespace velmor
