/*
 * Declares the ways to log in and the role creation, which act on the session that Player() names.
 * The private methods hold the path that the logins share: SendLogin completes and sends the
 * fields, and ReceiveLoginResponse records the outcome.
 */
#pragma once

#include "state/requests/SenderFamily.h"

#include <string>

namespace velmor {

// Forward declarations suffice, even for FBEncode and Reply passed by value, as the methods are
// only declared here.
class FBEncode;
class Reply;
struct LoginResponse;

/// Logging in and creating the role.
class LoginSenders : public SenderFamily {
public:
    void NET_CheckSession(Callback<const LoginResponse&> onResponse);
    void NET_Login(const std::string& username, const std::string& password, bool isRegister,
                   Callback<const LoginResponse&> onResponse);
    void NET_LoginByFacebook(const std::string& facebookId, const std::string& accessToken,
                             const std::string& signedRequest, Callback<const LoginResponse&> onResponse);
    void NET_LoginByApple(const std::string& userId, const std::string& token, const std::string& email,
                          Callback<const LoginResponse&> onResponse);
    void NET_LoginByGoogle(const std::string& userId, const std::string& token,
                           Callback<const LoginResponse&> onResponse);
    void NET_CreateRole(const std::string& roleId, int kingdomId, Callback<bool> onResponse);

    static int GetSelectedLanguageLogin();

private:
    void SendLogin(FBEncode fields, const Reply& reply);
    // The reply it builds runs ReceiveLoginResponse first, then onResponse.
    Reply LoginReply(Callback<const LoginResponse&> onResponse);
    void ReceiveLoginResponse(const LoginResponse& reply);
};

} // namespace velmor
