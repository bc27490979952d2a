/*
 * Keeps the accounts, finds them by login, user id or session, and gives an account its one role.
 * CreateRole makes its checks first, then prepares a local role with tutorial, links and the
 * OnRoleCreated hook, and moves it into the account last, so a refused request leaves the account
 * without a role.
 */
#include "sandbox/world/World.h"

#include "base/Strings.h"
#include "data/tables/world/KingdomInfo.h"
#include "engine/core/Clock.h"
#include "sandbox/world/Refusal.h"
#include "sandbox/world/StartingKingdom.h"

namespace velmor::sandbox {

namespace {

constexpr size_t FirstUserId = 1001;
constexpr int ShortestName = 3;
constexpr int LongestName = 15;

template <class Predicate>
Account* FindIf(std::list<Account>& accounts, Predicate matches)
{
    const auto found = std::ranges::find_if(accounts, matches);
    return found == accounts.end() ? nullptr : &*found;
}

} // namespace

int64_t World::Now() const
{
    return clock.UtcSeconds();
}

Account& World::AddAccount(const std::string& login)
{
    // Taken before the new account is added, so the first gets 1001 and the third 1003. The ids
    // stay unique because the list never shrinks.
    const std::string userId = std::to_string(FirstUserId + Accounts.size());
    Account& account = Accounts.emplace_back();
    account.UserId = userId;
    account.Logins.insert(login);
    return account;
}

Account* World::FindByLogin(const std::string& login)
{
    return FindIf(Accounts, [&](const Account& account) { return account.Logins.contains(login); });
}

Account* World::FindUser(const std::string& userId)
{
    return FindIf(Accounts, [&](const Account& account) { return account.UserId == userId; });
}

Account* World::FindSession(const std::string& userId, const std::string& session)
{
    Account* account = FindUser(userId);
    // An account that nobody is logged in to has an empty session, so an empty argument would
    // match it without this test.
    return account && !session.empty() && account->Session == session ? account : nullptr;
}

void World::CheckRoleName(const std::string& name) const
{
    // Counts UTF-16 units without the surrounding blanks; a character outside the basic plane,
    // such as an emoji, counts as two.
    const int length = Utf16Length(Trim(name));
    Require(length >= ShortestName && length <= LongestName, "A name has 3 to 15 characters.");
    const auto hasName = [&](const Account& account) { return account.Role && account.Role->Name == name; };
    Require(std::ranges::none_of(Accounts, hasName), "This name is taken.");
}

void World::CreateRole(Account& account, const std::string& name, int kingdomId)
{
    Require(!account.Role, "This account already has a role.");
    Require(KingdomInfo::Contains(kingdomId), "There is no such kingdom.");
    CheckRoleName(name);
    Role role = StartingKingdom(account.UserId, name, kingdomId, Now(), FastArena ? FastArenaPace : UsualArenaPace);
    if (!SkipTutorial)
        BeginTutorial(role);
    for (const std::string& login : account.Logins) {
        for (const Role::Link link : {Role::Link::Email, Role::Link::Facebook, Role::Link::Google}) {
            // An empty id leaves just the prefix, so a login starting with "email:" adds the Email
            // link, while a "device:" login adds none.
            if (login.starts_with(LoginOf(link, "")))
                role.Links.insert(link);
        }
    }
    if (OnRoleCreated)
        OnRoleCreated(role);
    account.Role = std::move(role);
}

std::string LoginOf(Role::Link link, const std::string& id)
{
    // Indexed by the enumerator's value, so the order here must follow Role::Link; a value past
    // the end makes at() throw.
    constexpr std::array Kinds{"email:", "facebook:", "google:"};
    return Kinds.at(static_cast<size_t>(link)) + id;
}

} // namespace velmor::sandbox
