#pragma once

#include "base/Callback.h"

#include <string>

namespace velmor {

class IFacebook;
struct LinkedAccount;

/// Logging in with Facebook, and the post that earns the share reward.
class FacebookAccount : private Owner {
public:
    /// The account is null when the login fails.
    using OnLogin = Callback<const LinkedAccount*>;

    explicit FacebookAccount(IFacebook& facebook) : facebook(facebook) {}

    bool IsSupported() const;
    void FacebookInit();
    /// Answers at once for a user who is logged in with that permission already.
    void FacebookLogin(OnLogin loginCallback, const std::string& permission = {});
    void FacebookLogOut();
    void FacebookShareReward(Callback<bool> onDone);
    /// For the advertising reports.
    void LogPurchase(float amount, const std::string& currency);

private:
    void Initialize(Callback<> onDone);
    void fbLogin(OnLogin loginCallback, const std::string& permission);
    void ReportAccount(const OnLogin& loginCallback) const;

    IFacebook& facebook;
};

} // namespace velmor
