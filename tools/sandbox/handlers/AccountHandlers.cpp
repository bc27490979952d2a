/*
 * Answers the commands about a player's account: password, reset, name, linked logins, gift codes
 * and tutorial progress. Each handler reads its arguments from the call by position, refuses
 * through Require when a rule is broken, and then changes the role or the account in place.
 * AccountHandlers ties the handlers to their commands, so a new one has no effect until it is
 * listed there.
 */
#include "data/ids/RewardKind.h"
#include "data/tables/events/CommomGiftInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Treasury.h"

namespace velmor::sandbox {

namespace {

constexpr int RenameItemHandler = 23;
constexpr int LinkGiftId = 1;
constexpr int EmailGiftId = 2;
constexpr int AccountRewardCash = 50;
// One entry of kind, resource type and amount. The gift code and the tutorial quiz both grant it.
const Rewards AccountReward = {{RewardKind::Resource, ResourceType::Cash, AccountRewardCash}};

void ChangePassword(Call& call)
{
    Require(call.Role.Links.contains(Role::Link::Email), "This account has no password.");
    Require(call.String(0) == call.Account.Password, "The old password is wrong.");
    Require(!call.String(1).empty(), "The new password is empty.");
    call.Account.Password = call.String(1);
}

void ResetAccount(Call& call)
{
    Require(call.String(0) == "RESET", "Type RESET to confirm.");
    // The client sends the price it showed, so a player never pays an amount other than the one
    // they confirmed.
    Require(call.Int(1) == Prices().at(PriceId::ResetAccount), "The price has changed.");
    Pay(call.Role, ResourceType::Cash, call.Int(1));
    // Drops the role alone: the account keeps its password and logins.
    call.Account.Role.reset();
}

// Finds the item by what using it does, not by a fixed id; the first match in the table wins.
int RenameItem()
{
    for (const ItemInfo& item : ItemInfo::All()) {
        if (item.UseHandler == RenameItemHandler)
            return item.id;
    }
    throw Refusal(Status::Invalid, "Nothing in this realm changes a name.");
}

void Rename(Call& call)
{
    // The name is checked before the item is paid, so a refused name costs nothing.
    call.World.CheckRoleName(call.String(0));
    PayItem(call.Role, RenameItem(), 1);
    call.Role.Name = call.String(0);
}

/// Links the account first, unless it is linked already.
void RewardLink(Call& call, Role::Link link, const std::string& id)
{
    // The insert tests and marks in one step: its second value is false when the link was rewarded
    // before.
    Require(call.Role.RewardedLinks.insert(link).second, "You have already taken this reward.");
    // False for an account linked earlier, which then skips the checks of the id and goes straight
    // to its reward.
    if (call.Role.Links.insert(link).second) {
        Require(!id.empty(), "There is no account to link.");
        Require(!call.World.FindByLogin(LoginOf(link, id)), "That account belongs to another player.");
        call.Account.Logins.insert(LoginOf(link, id));
    }
    Grant(call.Role, CommomGiftInfo::Get(link == Role::Link::Email ? EmailGiftId : LinkGiftId).Gift);
}

void FacebookReward(Call& call)
{
    RewardLink(call, Role::Link::Facebook, call.String(0));
}

/// Only the token is sent, so it has to stand for the user.
void GoogleReward(Call& call)
{
    RewardLink(call, Role::Link::Google, call.String(1));
}

void EmailReward(Call& call)
{
    // Read before RewardLink, which adds the link itself and would make this always true.
    const bool wasLinked = call.Role.Links.contains(Role::Link::Email);
    RewardLink(call, Role::Link::Email, call.String(0));
    // Sets the password only when this call made the link; an account that already had an email
    // keeps its own.
    if (!wasLinked)
        call.Account.Password = call.String(1);
}

void ApplyGiftCode(Call& call)
{
    Require(call.String(0) == "WELCOME", "There is no such gift code.");
    // Used codes are kept in the role, so each role can take the code once.
    Require(call.Role.UsedGiftCodes.insert(call.String(0)).second, "You have already used this code.");
    Grant(call.Role, AccountReward);
    call.Reply.addObject(0, GiftPackOf(AccountReward));
}

void SaveTutorialStep(Call& call)
{
    const int step = call.Int(0);
    call.Role.TutorialStep = step;
}

void SaveContextTutorial(Call& call)
{
    const int tutorialId = call.Int(0), step = call.Int(1);
    // One step is kept per tutorial, and a later call overwrites it.
    call.Role.ContextTutorials[tutorialId] = step;
}

/// The quiz is offered once: failing it uses it up too.
void TutorialReward(Call& call)
{
    const bool passed = call.Request.getBoolean(0);
    // The exchange returns the old flag while setting it, so a second call is refused whatever the
    // first result was.
    Require(!std::exchange(call.Role.GotTutorialReward, true), "You have already taken this reward.");
    if (passed)
        Grant(call.Role, AccountReward);
}

} // namespace

HandlerTable AccountHandlers()
{
    return {
        {Command::ChangePassword, ChangePassword},
        {Command::ResetAccount, ResetAccount},
        {Command::Rename, Rename},
        {Command::FacebookReward, FacebookReward},
        {Command::GoogleReward, GoogleReward},
        {Command::EmailReward, EmailReward},
        {Command::ApplyGiftCode, ApplyGiftCode},
        {Command::SaveTutorialStep, SaveTutorialStep},
        {Command::SaveContextTutorial, SaveContextTutorial},
        {Command::TutorialReward, TutorialReward},
    };
}

} // namespace velmor::sandbox
