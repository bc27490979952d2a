#pragma once

#include "sandbox/world/Role.h"

#include <functional>
#include <list>
#include <mutex>
#include <optional>

namespace velmor {
class Clock;
}

namespace velmor::sandbox {

struct Account {
    std::string UserId;
    /// What it is found by, each with its kind in front: "device:...", "email:...".
    std::set<std::string> Logins;
    std::string Password;
    /// Empty while nobody is logged in.
    std::string Session;
    std::optional<sandbox::Role> Role;
    /// Raise it after changing the role outside a request, and its client is told.
    int Revision = 0;
    bool IsBannedFromStore = false;
};

std::string LoginOf(Role::Link link, const std::string& id);

/// What the three servers share.
class World {
public:
    explicit World(const Clock& time) : clock(time) {}

    int64_t Now() const;
    const Clock& Time() const { return clock; }

    Account& AddAccount(const std::string& login);
    /// These give null for a stranger.
    Account* FindByLogin(const std::string& login);
    Account* FindUser(const std::string& userId);
    Account* FindSession(const std::string& userId, const std::string& session);

    /// Refuses a name that is too short, too long or taken.
    void CheckRoleName(const std::string& name) const;
    void CreateRole(Account& account, const std::string& name, int kingdomId);

    /// Never shrinks, so a pointer to an account stays good.
    std::list<Account> Accounts;
    /// New roles stand where today's players do: the tutorials behind them. Otherwise a new role plays the tutorial.
    bool SkipTutorial = false;
    /// New roles' arena seasons draw and fight their rounds within minutes, not hours.
    bool FastArena = false;
    /// May alter each new role before its client sees it.
    std::function<void(Role&)> OnRoleCreated;
    /// Logins report that a newer client exists.
    bool HasNewVersion = false;
    /// What the news address serves in place of the sample news, for a test.
    std::optional<std::string> NewsJson;
    /// Held by whoever touches the accounts: the web server has threads of its own.
    std::mutex Lock;

private:
    const Clock& clock;
};

} // namespace velmor::sandbox
