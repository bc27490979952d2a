#pragma once

#include "base/Callback.h"

#include <string>

namespace velmor {

class IAppleSignIn;
class Services;

/// Sign in with Apple. It remembers the last user and token.
class AppleAccount : private Owner {
public:
    static constexpr auto AppleUserIdKey = "AppleUserId";
    static constexpr auto AppleTokenKey = "AppleToken";

    /// Given the user id, the identity token and the e-mail address, which may be empty.
    using OnResult = Callback<const std::string&, const std::string&, const std::string&>;
    using OnError = Callback<const std::string&>;

    explicit AppleAccount(Services& services);

    bool IsSupported() const;
    void AppleSignIn(OnResult onResult, OnError onError);
    void AppleSignOut();
    /// Signs in anew when the credential is gone. A transferred one gets no answer.
    void CheckAppleCredentialStatusForUserId(const std::string& appleUserId, const std::string& appleToken,
                                             OnResult onResult, OnError onError);

private:
    void SignInWithApple(OnResult onResult, OnError onError);
    void CredentialsRevoked(const std::string& text);

    Services& services;
    IAppleSignIn& apple;
};

} // namespace velmor
