#pragma once

#include "state/requests/SenderFamily.h"

#include <string>

namespace velmor {

struct GiftCodeAppleResponse;

/// Account settings, gift codes and tutorial progress.
class AccountSenders : public SenderFamily {
public:
    void NET_Cheat(const std::string& cheat, Callback<bool> onResponse);
    void NET_ChangePassword(const std::string& oldPass, const std::string& newPass, Callback<bool> onResponse);
    void NET_ResetAccount(const std::string& confirmText, int costCash, Callback<bool> onResponse,
                          bool needCheck = true);
    void NET_ChangeRoleName(const std::string& roleName, Callback<bool> onResponse);
    void NET_ApplyGiftCode(const std::string& code, Callback<const GiftCodeAppleResponse&> onResponse);
    void NET_UpdatePayment(Callback<bool> onResponse);

    /// These two sign in first when the account is not linked yet; a failed sign-in never calls back.
    void NET_GetFacebookReward(Callback<bool> onResponse);
    void NET_GetGoogleReward(Callback<bool> onResponse);

    void NET_GetEmailReward(const std::string& account, const std::string& password, Callback<bool> onResponse);

    void NET_SaveTutorialStep(int step, Callback<bool> onResponse);
    void NET_SaveContextTutorial(int tutorial, int step, bool loading, Callback<bool> onResponse);
    void NET_GetTutorialReward(bool passed, int status, Callback<bool> onResponse);
};

} // namespace velmor
