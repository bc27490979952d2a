#pragma once

#include "engine/device/SignIn.h"

namespace velmor {

struct LinkedAccount;

/// Google Sign-In.
class GoogleAccount : private Owner {
public:
    explicit GoogleAccount(IGoogleSignIn& google) : google(google) {}

    bool IsSupported() const { return google.IsSupported(); }
    /// Only the first call counts.
    void GGInit(const std::string& webClientId);
    /// The account is null when the sign-in fails or is cancelled.
    void GGSignIn(Callback<const LinkedAccount*> loginCallback);
    void GGSignOut();
    void GGDisconnect() { google.Disconnect(); }

private:
    void GGAuthenticationFinished(const SignInResult& result, const Callback<const LinkedAccount*>& loginCallback);

    IGoogleSignIn& google;
    std::optional<GoogleSignInConfiguration> configuration;
    bool isSignedIn = false;
};

} // namespace velmor
