/*
 * Finds or creates the account behind a login request and builds the reply to it. LogIn tries to
 * resume a session when a user id is sent, then goes by email and password when a user name is
 * sent, and otherwise by the token of an outside service or device. Both of the latter ways store
 * a new session in the account, and LoginReply sends whatever session is stored, so LogIn has to
 * come first.
 */
#include "sandbox/handlers/Login.h"

#include "engine/core/Random.h"
#include "framework/net/NetMessage.h"
#include "sandbox/world/Refusal.h"
#include "sandbox/world/World.h"

namespace velmor::sandbox {

namespace {

// Field numbers of the request. Entries without a value follow on from the one before, so
// SessionUserId is 0, UserName 1, Password 2 and FacebookId 3; inserting a name among them would
// shift the rest.
enum Key { SessionUserId, UserName, Password, FacebookId, Register = 6, DeviceId = 9, AppleId = 12, GoogleId = 15 };

constexpr int SessionBytes = 16;

/// The sandbox keeps nothing between runs, so an address that it has not seen is registered by its first login.
Account& EmailAccount(World& world, const MsgDecode& request)
{
    const std::string login = LoginOf(Role::Link::Email, request.getString(UserName));
    if (Account* known = world.FindByLogin(login)) {
        // The register flag matters only for a known address: it turns the login into a refusal.
        // An unknown address is added below whether the flag is set or not.
        Require(!request.getBoolean(Register), "This account already exists.");
        Require(known->Password == request.getString(Password), "Wrong account or password.", Status::NotLoggedIn);
        return *known;
    }
    Account& account = world.AddAccount(login);
    account.Password = request.getString(Password);
    return account;
}

/// The tokens of outside services are taken on trust.
Account& TrustedAccount(World& world, const MsgDecode& request)
{
    // The order of this list is the order of preference. A request with both a Google id and a
    // device id opens the Google account.
    const std::pair<Key, std::string> kinds[] = {{FacebookId, LoginOf(Role::Link::Facebook, "")},
                                                 {GoogleId, LoginOf(Role::Link::Google, "")},
                                                 {AppleId, "apple:"},
                                                 {DeviceId, "device:"}};
    for (const auto& [key, kind] : kinds) {
        if (request.getString(key).empty())
            continue;
        // The kind goes in front of the token, so the same text sent as an Apple id and as a
        // device id makes two different logins.
        const std::string login = kind + request.getString(key);
        Account* known = world.FindByLogin(login);
        return known ? *known : world.AddAccount(login);
    }
    // Reached only when all four fields are empty, since the first filled one returns from the
    // loop.
    throw Refusal(Status::NotLoggedIn, "The login names no account.");
}

} // namespace

Account& LogIn(World& world, const MsgDecode& request)
{
    // A user id commits the request to resuming. If the session is not found the login is refused,
    // without falling back to the other ways, and a resumed session keeps its value.
    if (const std::string userId = request.getString(SessionUserId); !userId.empty()) {
        Account* account = world.FindSession(userId, request.getString(NetMessage::PROP_HEADER_SESSION));
        Require(account != nullptr, "Your session has expired.", Status::NotLoggedIn);
        return *account;
    }
    Account& account =
        request.getString(UserName).empty() ? TrustedAccount(world, request) : EmailAccount(world, request);
    // An account holds one session at a time, so a fresh login replaces the one stored before.
    account.Session = SecureRandomHex(SessionBytes);
    return account;
}

// An account can exist before its ruler does; the name is then sent as an empty string. Time is
// sent as the distance from ServerEpoch, not as the world's own clock value.
FBEncode LoginReply(const World& world, const Account& account)
{
    constexpr int ServerVersion = 1;
    return FBEncode()
        .addLong(0, world.Now() - MsgDecode::ServerEpoch)
        .addString(1, account.UserId)
        .addString(2, account.Role ? account.Role->Name : "")
        .addString(3, account.Session)
        .addLong(4, 0)
        .addInt(5, ServerVersion)
        .addBoolean(6, world.HasNewVersion)
        .addBoolean(7, account.IsBannedFromStore);
}

} // namespace velmor::sandbox
