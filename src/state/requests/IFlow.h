#pragma once

#include "base/Callback.h"

#include <string>

namespace velmor {

class ClientModel;

struct LinkedAccount {
    std::string UserId;
    std::string Token;
};

/// What the request layer needs of the application, which implements it.
class IFlow {
public:
    virtual ~IFlow() = default;

    /// A fresh model, before any sync data has reached it: the moment to listen to its signals.
    virtual void ClientModelCreated(ClientModel& client) = 0;
    /// The whole role has arrived: set up the quest notices and the store, and verify pending purchases.
    /// For a guild member `IsRoleLoaded` turns true a little later, with the guild. Runs again after a reconnection.
    virtual void RoleArrived() = 0;
    virtual void LevelGained(int level) = 0;

    /// The session cannot go on: fade out, close every screen, call `Relogin` and show the login.
    virtual void ReturnToLogin() = 0;
    /// The server has refused this version, and the connection is closed.
    virtual void RequireClientUpdate() = 0;
    /// A newer version exists.
    virtual void ShowUpdateClient() = 0;

    /// The account is null when signing in fails.
    virtual void FacebookLogin(Callback<const LinkedAccount*> onDone) = 0;
    virtual void GGSignIn(Callback<const LinkedAccount*> onDone) = 0;
    /// These two do nothing when nobody is signed in.
    virtual void FacebookLogout() = 0;
    virtual void GGSignOut() = 0;

    /// Music and sound effects both.
    virtual void TurnSoundOn() = 0;
};

} // namespace velmor
