/*
 * Logs the player in by stored session, password, Facebook, Apple or Google, and creates the role.
 * Each login prepares the network session, gathers its own fields and goes through SendLogin,
 * which adds version and language and sets the login timeout. The reply passes through
 * ReceiveLoginResponse before the caller's callback runs: success stores the user id and session
 * value and resets the ClientModel to the server's time, while failure invalidates the session.
 * The caller therefore finds the outcome already recorded.
 */
#include "state/requests/account/LoginSenders.h"

#include "data/Locale.h"
#include "data/VelmorSettings.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/Session.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/requests/Connection.h"
#include "state/requests/Fields.h"
#include "state/requests/IFlow.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/account/AccountResponses.h"
#include "state/requests/account/ClientVersion.h"

namespace velmor {

namespace {

using LoginRequest = RequestOf<Command::Login>;
using RoleCreateRequest = RequestOf<Command::CreateRole>;

// Field keys of the login request. Each way of logging in fills only its own keys besides the
// shared Platform, Version, DeviceId and Language. The values are written out, as the sequence
// skips 5.
enum LoginKey {
    SessionUserId = 0,
    UserName = 1,
    Password = 2,
    FacebookId = 3,
    FacebookToken = 4,
    Register = 6,
    Platform = 7,
    Version = 8,
    DeviceId = 9,
    FacebookSignedRequest = 10,
    Language = 11,
    AppleId = 12,
    AppleToken = 13,
    AppleEmail = 14,
    GoogleId = 15,
    GoogleToken = 16,
};

// In force from the moment a login is sent. Only a successful login lowers it to
// PlayingSendTimeout, so after a failure 30 stays.
constexpr float LoginSendTimeout = 30;
constexpr float PlayingSendTimeout = 20;

void AddDevice(FBEncode& fields)
{
    fields.addInt(Platform, VelmorSettings::ClientPlatform()).addString(DeviceId, VelmorSettings::DeviceID());
}

} // namespace

void LoginSenders::NET_CheckSession(Callback<const LoginResponse&> onResponse)
{
    // The user id comes from the stored session, so the caller supplies no credentials. Unlike the
    // other logins, this one calls ResetStatus and not Initializing.
    Session& session = Player().Network().NetSession();
    session.ResetStatus();
    auto fields = FBEncode().addString(SessionUserId, session.UserId());
    AddDevice(fields);
    SendLogin(std::move(fields), LoginReply(onResponse));
}

void LoginSenders::NET_Login(const std::string& username, const std::string& password, bool isRegister,
                             Callback<const LoginResponse&> onResponse)
{
    Player().Network().NetSession().Initializing();
    Player().Flow().FacebookLogout();
    auto fields =
        FBEncode().addString(UserName, username).addString(Password, password).addBoolean(Register, isRegister);
    AddDevice(fields);
    // The username is captured by value, since the caller's string may be gone when the reply
    // arrives. It is stored as the email only on success, before the caller hears of it.
    SendLogin(std::move(fields), Reply::Of<LoginResponse>([this, username, onResponse](const LoginResponse& reply) {
                  if (reply.Success())
                      Player().Network().NetSession().SetEmail(username);
                  ReceiveLoginResponse(reply);
                  onResponse(reply);
              }));
}

void LoginSenders::NET_LoginByFacebook(const std::string& facebookId, const std::string& accessToken,
                                       const std::string& signedRequest, Callback<const LoginResponse&> onResponse)
{
    Player().Network().NetSession().Initializing();
    auto fields = FBEncode().addString(FacebookId, facebookId).addString(FacebookToken, accessToken);
    AddDevice(fields);
    fields.addString(FacebookSignedRequest, signedRequest);
    SendLogin(std::move(fields), LoginReply(onResponse));
}

void LoginSenders::NET_LoginByApple(const std::string& userId, const std::string& token, const std::string& email,
                                    Callback<const LoginResponse&> onResponse)
{
    Player().Network().NetSession().Initializing();
    auto fields = FBEncode().addString(AppleId, userId).addString(AppleToken, token);
    AddDevice(fields);
    fields.addString(AppleEmail, email);
    SendLogin(std::move(fields), LoginReply(onResponse));
}

void LoginSenders::NET_LoginByGoogle(const std::string& userId, const std::string& token,
                                     Callback<const LoginResponse&> onResponse)
{
    Player().Network().NetSession().Initializing();
    auto fields = FBEncode().addString(GoogleId, userId).addString(GoogleToken, token);
    AddDevice(fields);
    // Does what LoginReply does, plus a sign-out after the caller has heard of a failure.
    SendLogin(std::move(fields), Reply::Of<LoginResponse>([this, onResponse](const LoginResponse& reply) {
                  ReceiveLoginResponse(reply);
                  onResponse(reply);
                  // So that the next attempt may pick another account.
                  if (!reply.Success())
                      Player().Flow().GGSignOut();
              }));
}

void LoginSenders::NET_CreateRole(const std::string& roleId, int kingdomId, Callback<bool> onResponse)
{
    // Runs before the request goes out, so the settings are cleared even when the server then
    // refuses the role.
    Player().ClearSettings();
    Requests().SendRequestWithLoading(
        RoleCreateRequest(Fields(roleId, kingdomId)),
        Reply::Of<RoleCreateResponse>([onResponse](const RoleCreateResponse& reply) { onResponse(reply.Success()); }));
}

int LoginSenders::GetSelectedLanguageLogin()
{
    enum LanguageCode { Vietnamese = 1, English = 2, Taiwanese = 4 };
    switch (Locale::Language()) {
    case UILanguage::VN:
        return Vietnamese;
    case UILanguage::TW:
        return Taiwanese;
    // English also serves every language without a case of its own, so the result is 1, 2 or 4.
    default:
        return English;
    }
}

void LoginSenders::SendLogin(FBEncode fields, const Reply& reply)
{
    fields.addString(Version, ClientVersion()).addInt(Language, GetSelectedLanguageLogin());
    Player().Network().NetClient().SetSendTimeout(LoginSendTimeout);
    // The sync data of a login reply is dropped; ReceiveLoginResponse resets the model itself.
    Requests().SendRequest(LoginRequest(std::move(fields)), reply, ReplySync::Drop);
}

Reply LoginSenders::LoginReply(Callback<const LoginResponse&> onResponse)
{
    return Reply::Of<LoginResponse>([this, onResponse](const LoginResponse& reply) {
        ReceiveLoginResponse(reply);
        onResponse(reply);
    });
}

void LoginSenders::ReceiveLoginResponse(const LoginResponse& reply)
{
    Connection& network = Player().Network();
    if (!reply.Success()) {
        // Returns before the model is touched, so a reply with an impossible time, which
        // LoginResponse turns into a failure, does not reset the clock.
        network.NetSession().Invalidate();
        return;
    }
    network.NetClient().SetSendTimeout(PlayingSendTimeout);
    network.NetSession().SetUserId(reply.UserId);
    network.NetSession().SetValue(reply.Session);
    Player().Client().Reset(reply.Time, Locale::TimeZoneShiftSeconds());
    Player().IsBanIAP = reply.IsBanIAP;
}

} // namespace velmor
