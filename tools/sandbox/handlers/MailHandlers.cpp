/*
 * Sends, marks and deletes mail and pays out the goods that it carries. A role keeps two boxes
 * keyed by mail id: Inbox, whose mail can hold gifts, and Letters, for what rulers write to each
 * other. Reading, deleting and taking goods go through FindMail, which treats mail flagged as
 * removed as absent. Sending is the one action that writes to another account's role.
 */
#include "sandbox/handlers/Call.h"
#include "sandbox/world/MailWorld.h"
#include "sandbox/world/SocialWorld.h"
#include "sandbox/world/Treasury.h"

namespace velmor::sandbox {

namespace {

// Returns the role's own map, not a copy, so that changes made through it last.
std::map<int, Mail>& BoxOf(Role& role, bool isInbox)
{
    return isInbox ? role.Inbox : role.Letters;
}

// Deleted mail stays in the map with its Removed flag set, so finding the id is not enough.
Mail& FindMail(std::map<int, Mail>& box, int id)
{
    const auto found = box.find(id);
    Require(found != box.end() && !found->second.Removed, "That mail is gone.");
    return found->second;
}

/// A letter lands among the other ruler's messages, and their client hears of it.
void SendMail(Call& call)
{
    const std::string targetId = call.String(0), title = call.String(1), content = call.String(2);
    Require(targetId != call.Account.UserId, "You cannot write to yourself.");
    // A sample player shown online takes the letter, though nobody keeps it.
    if (FindOnlineBystander(targetId))
        return;
    Account* target = call.World.FindUser(targetId);
    // An account may have no role yet. Both are tested before the letters are reached through
    // them.
    Require(target && target->Role, "No ruler has that id.");
    std::map<int, Mail>& letters = target->Role->Letters;
    Mail letter{call.Now, call.Role.Name, title, content, {}};
    letter.SenderId = call.Account.UserId;
    // The id comes from the recipient's box, because mail is looked up by id within one box.
    letters[NextMailId(letters)] = letter;
    ++target->Revision;
}

void ReadMail(Call& call)
{
    const int id = call.Int(0);
    const bool isInbox = call.Request.getBoolean(1);
    FindMail(BoxOf(call.Role, isInbox), id).IsNew = false;
}

void RemoveMail(Call& call)
{
    const std::vector<int> ids = call.Request.getArrayInt(0);
    const bool isInbox = call.Request.getBoolean(1);
    std::map<int, Mail>& box = BoxOf(call.Role, isInbox);
    Require(!ids.empty(), "Choose the mail to delete.");
    // Mail is flagged one id at a time, so an id listed twice is refused at its second turn: the
    // first has already marked it removed.
    for (const int id : ids)
        FindMail(box, id).Removed = true;
}

/// Only the court's mail carries goods.
void TakeMailReward(Call& call)
{
    Mail& mail = FindMail(call.Role.Inbox, call.Int(0));
    Require(!mail.Gifts.empty(), "This mail carries nothing.");
    // GotAt is 0 until the goods are taken and then holds the time, which stops a second payout.
    Require(mail.GotAt == 0, "You have taken these already.");
    // An ExpireAt of 0 means that the mail does not run out. Otherwise the goods are lost from
    // that very second on.
    Require(mail.ExpireAt == 0 || call.Now < mail.ExpireAt, "This mail has run out.");
    Grant(call.Role, mail.Gifts);
    mail.GotAt = call.Now;
    // Taking the goods also counts as reading the mail.
    mail.IsNew = false;
}

} // namespace

HandlerTable MailHandlers()
{
    return {
        {Command::SendMail, SendMail},
        {Command::ReadMail, ReadMail},
        {Command::RemoveMail, RemoveMail},
        {Command::MailReward, TakeMailReward},
    };
}

} // namespace velmor::sandbox
