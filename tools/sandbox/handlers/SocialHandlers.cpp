/*
 * Answers a player's social commands: looking up opponents, blocking, asking for and ending
 * friendships and teacher bonds, and sending gifts to students. FindPlayer looks an id up among
 * the accounts with a role and then among the bystanders, and the card it builds is what the
 * relation lists store. A request lands in the other role's Requests, and that player's later
 * answer turns it into entries on both sides. The handlers check first and change the other
 * account last, raising its Revision. SocialHandlers binds the functions to their commands.
 */
#include "data/VelmorSettings.h"
#include "data/lookups/Glory.h"
#include "data/tables/guild/TeacherGiftInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/BattleScript.h"
#include "sandbox/world/Calendar.h"
#include "state/models/guild/GuildMember.h"
#include "state/rules/social/Mentoring.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

/// Another player whom the sandbox knows: an account with a role, or one of the chat histories' speakers.
struct Known {
    // Null for a bystander, who has a card but no account; ChangeOther then does nothing.
    Account* Other = nullptr;
    Relation Card;
};

std::optional<Known> FindPlayer(Call& call, const std::string& userId)
{
    if (Account* other = call.World.FindUser(userId); other && other->Role) {
        const Role& role = *other->Role;
        // An account with no open session carries its SettledAt time, one with a session carries
        // 0.
        const int64_t status = other->Session.empty() ? role.SettledAt : 0;
        return Known{other,
                     {.UserId = role.UserId,
                      .Name = role.Name,
                      .Warlord = role.Warlord,
                      .Glory = role.Amount(ResourceType::Glory),
                      .Status = status}};
    }
    if (const Bystander* one = FindBystander(userId))
        return Known{nullptr, {.UserId = one->UserId, .Name = one->Name, .Warlord = one->Warlord, .Glory = one->Glory}};
    return std::nullopt;
}

Known GetPlayer(Call& call, const std::string& userId)
{
    std::optional<Known> known = FindPlayer(call, userId);
    Require(known.has_value(), "No player has this id.");
    // FindPlayer finds the caller's own account too, so the own id has to be refused here.
    Require(userId != call.Role.UserId, "That is you.");
    return *known;
}

Relation CardOf(const Role& role, int friendType)
{
    return {.UserId = role.UserId,
            .Name = role.Name,
            .Warlord = role.Warlord,
            .Glory = role.Amount(ResourceType::Glory),
            .FriendType = friendType};
}

// Remove leaves ended relations in the map with Gone set, so finding an id there is not enough;
// ask this instead of contains.
bool Has(const Relations& members, const std::string& userId)
{
    const auto found = members.find(userId);
    return found != members.end() && !found->second.Gone;
}

// Overwrites any entry with the same id and clears Gone. A former friend can thus be added again,
// and a second request from the same player replaces the first, whatever its kind.
void Add(Relations& members, Relation member, int friendType)
{
    member.FriendType = friendType;
    member.Gone = false;
    members[member.UserId] = std::move(member);
}

// Marks the entry instead of erasing it; an id that is not in the map is ignored.
void Remove(Relations& members, const std::string& userId)
{
    if (const auto found = members.find(userId); found != members.end())
        found->second.Gone = true;
}

/// Changes the other account last: a refusal before then leaves it as it was.
void ChangeOther(Known& known, const std::function<void(SocialRole&)>& change)
{
    if (!known.Other || !known.Other->Role)
        return;
    change(known.Other->Role->Social);
    // Rises only after a real change. Code that alters another role without this helper, as
    // GiftToStudent does, has to raise it too.
    ++known.Other->Revision;
}

void FetchOpponentInfo(Call& call)
{
    const std::string userId = call.String(0);
    if (Account* other = call.World.FindUser(userId); other && other->Role) {
        const Role& role = *other->Role;
        FightSide side{.UserId = role.UserId,
                       .Name = role.Name,
                       .Kingdom = role.Kingdom,
                       .Glory = role.Amount(ResourceType::Glory),
                       .Warlord = role.Warlord};
        return void(call.Reply.addObject(0, IndexOf(side)));
    }
    if (const Bystander* one = FindBystander(userId)) {
        // No kingdom is taken from a bystander, so the side is shown with kingdom 1.
        FightSide side{
            .UserId = one->UserId, .Name = one->Name, .Kingdom = 1, .Glory = one->Glory, .Warlord = one->Warlord};
        return void(call.Reply.addObject(0, IndexOf(side)));
    }
    // An id that is neither an account nor a bystander is left to the rival handler.
    FetchRivalInfo(call);
}

void UpdateBlacklist(Call& call)
{
    const std::string userId = call.String(0);
    auto& blacklist = call.Role.Social.Blacklist;
    const auto listed = std::ranges::find(blacklist, userId, &std::pair<std::string, std::string>::first);
    // Argument 1 is true to block and false to unblock. Unblocking needs only the list entry, so
    // it works even for an id that FindPlayer does not find.
    if (!call.Request.getBoolean(1)) {
        Require(listed != blacklist.end(), "This player is not blocked.");
        blacklist.erase(listed);
        return;
    }
    const Known known = GetPlayer(call, userId);
    Require(listed == blacklist.end(), "This player is blocked already.");
    Require(std::ssize(blacklist) < VelmorSettings::BlacklistCount(), "Your blacklist is full.");
    blacklist.emplace_back(userId, known.Card.Name);
}

void FetchFriends(Call& call)
{
    const int kind = call.Int(0);
    // The handler only checks the kind and puts nothing into the reply.
    Require(kind == GuildMember::Friend || kind == GuildMember::Student || kind == 4, "No such list.");
}

void AskRelation(Call& call)
{
    const std::string userId = call.String(0);
    const int kind = call.Int(1);
    // Ids that FindPlayer does not know go to the rivals' own handler before GetPlayer could
    // refuse them.
    if (!FindPlayer(call, userId))
        return AskRivalFriendship(call);
    Known known = GetPlayer(call, userId);
    SocialRole& mine = call.Role.Social;
    // The level is derived from the glory on the card, because a bystander has no role to read it
    // from.
    const int theirLevel = DataHelper::GloryLevel(known.Card.Glory);
    switch (kind) {
    case GuildMember::Friend:
        Require(!Has(mine.Friends, userId), "You are friends already.");
        break;
    case GuildMember::Teacher:
        Require(DataHelper::IsStudent(call.Role.Level) && !mine.Teacher, "You cannot take a teacher now.");
        Require(DataHelper::IsTeacher(theirLevel), "This player cannot teach yet.");
        break;
    case GuildMember::Student:
        Require(DataHelper::IsTeacher(call.Role.Level), "You cannot teach yet.");
        Require(DataHelper::IsStudent(theirLevel) && !Has(mine.Students, userId),
                "This player cannot be your student.");
        break;
    default:
        Require(false, "No such relation.");
    }
    // FriendType holds what the asker wants the other player to be: with Teacher it reads "be my
    // teacher". AnswerRequest relies on this direction. For a bystander all checks run, but
    // ChangeOther stores no request.
    Relation asking = CardOf(call.Role, kind);
    asking.Status = call.Now;
    ChangeOther(known, [&](SocialRole& theirs) { Add(theirs.Requests, asking, kind); });
}

void AnswerRequest(Call& call)
{
    const std::string userId = call.String(0);
    SocialRole& mine = call.Role.Social;
    Require(Has(mine.Requests, userId), "Nobody asked.");
    // Copied before Remove marks the entry, so Gone is still unset in the copy when it stands in
    // for the card of a player who is not found.
    const Relation request = mine.Requests.at(userId);
    Remove(mine.Requests, userId);
    // The request is used up by either answer; a refusal changes nothing else.
    if (!call.Request.getBoolean(2))
        return;
    std::optional<Known> known = FindPlayer(call, userId);
    Relation them = known ? known->Card : request;
    const Relation me = CardOf(call.Role, 0);
    switch (request.FriendType) {
    case GuildMember::Teacher:
        // They asked me to teach them.
        Add(mine.Students, them, GuildMember::Student);
        if (known)
            ChangeOther(*known, [&](SocialRole& theirs) { theirs.Teacher = me, theirs.Teacher->FriendType = 2; });
        break;
    case GuildMember::Student:
        them.FriendType = GuildMember::Teacher;
        mine.Teacher = them;
        if (known)
            ChangeOther(*known, [&](SocialRole& theirs) { Add(theirs.Students, me, GuildMember::Student); });
        break;
    default:
        Add(mine.Friends, them, GuildMember::Friend);
        if (known)
            ChangeOther(*known, [&](SocialRole& theirs) { Add(theirs.Friends, me, GuildMember::Friend); });
    }
}

void EndRelation(Call& call)
{
    const std::string userId = call.String(0);
    SocialRole& mine = call.Role.Social;
    // May stay empty; then only the caller's own side of the relation is ended.
    std::optional<Known> known = FindPlayer(call, userId);
    const std::string myId = call.Role.UserId;
    switch (call.Int(1)) {
    case GuildMember::Friend:
        Require(Has(mine.Friends, userId), "You are not friends.");
        Remove(mine.Friends, userId);
        if (known)
            ChangeOther(*known, [&](SocialRole& theirs) { Remove(theirs.Friends, myId); });
        break;
    case GuildMember::Teacher:
        Require(mine.Teacher && mine.Teacher->UserId == userId, "This player is not your teacher.");
        mine.Teacher.reset();
        if (known)
            ChangeOther(*known, [&](SocialRole& theirs) { Remove(theirs.Students, myId); });
        break;
    // Students and every other number land here; the check on Students refuses an id that is not
    // in that list.
    default:
        Require(Has(mine.Students, userId), "This player is not your student.");
        Remove(mine.Students, userId);
        if (known)
            ChangeOther(*known, [&](SocialRole& theirs) {
                // They may have another teacher by now, so only a bond with this player is cut.
                if (theirs.Teacher && theirs.Teacher->UserId == myId)
                    theirs.Teacher.reset();
            });
    }
}

void GiftToStudent(Call& call)
{
    const std::string userId = call.String(0);
    const TeacherGiftInfo* gift = TeacherGiftInfo::Find(call.Int(1));
    Require(gift != nullptr, "No such gift.");
    Relations& students = call.Role.Social.Students;
    Require(Has(students, userId), "This player is not your student.");
    Relation& student = students.at(userId);
    Require(call.Now >= student.CanSendGiftToStudentAt, "You have sent this student a gift today.");
    // The wait counts from the moment of this gift. It is set before the account lookup, so a
    // student without an account uses up the gift as well.
    student.CanSendGiftToStudentAt = call.Now + Calendar::Day;
    if (Account* other = call.World.FindUser(userId); other && other->Role) {
        other->Role->Stock[gift->ResType] += gift->ResValue;
        ++other->Revision;
    }
}

} // namespace

HandlerTable SocialHandlers()
{
    return {{Command::FetchOpponentInfo, FetchOpponentInfo},
            {Command::UpdateBlacklist, UpdateBlacklist},
            {Command::FriendFetch, FetchFriends},
            {Command::FriendRequest, AskRelation},
            {Command::FriendResponse, AnswerRequest},
            {Command::Unfriend, EndRelation},
            {Command::GiftToStudent, GiftToStudent}};
}

} // namespace velmor::sandbox
