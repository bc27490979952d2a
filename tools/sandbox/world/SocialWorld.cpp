/*
 * Looks up the fixed cast of sample players and writes some of them into a new role's relations.
 * The lookups by id scan the table and return pointers into it, which stay valid for the whole
 * run. The setup picks people by index instead, so its map keys have to match the ids at those
 * indices.
 */
#include "sandbox/world/SocialWorld.h"

#include "sandbox/world/Calendar.h"
#include "sandbox/world/Role.h"
#include "state/rules/social/Mentoring.h"

#include <algorithm>
#include <functional>

namespace velmor::sandbox {

using namespace Calendar;

bool SocialRole::HasRequest() const
{
    return std::ranges::any_of(Requests, [](const auto& entry) { return !entry.second.Gone; });
}

const Bystander* FindBystander(const std::string& userId)
{
    const auto found =
        std::ranges::find(Bystanders, userId, [](const Bystander& one) { return std::string(one.UserId); });
    return found == std::end(Bystanders) ? nullptr : &*found;
}

int MemberId(const std::string& userId)
{
    // Ids are numbers; anything else still gets a steady id of its own. No one is 0.
    if (userId.empty())
        return 0;
    // At most nine digits, so that stoi can't overflow an int: "901" becomes 901, while a
    // ten-digit id is hashed and cut to 30 bits, which keeps it from being negative.
    const bool numeric = !userId.empty() && userId.size() < 10 && std::ranges::all_of(userId, ::isdigit);
    return numeric ? std::stoi(userId) : static_cast<int>(std::hash<std::string>{}(userId)&0x3FFFFFFF);
}

namespace {

Relation RelationOf(const Bystander& one, int friendType, int64_t status)
{
    return {.UserId = one.UserId,
            .Name = one.Name,
            .Warlord = one.Warlord,
            .Glory = one.Glory,
            .Status = status,
            .FriendType = friendType};
}

} // namespace

const Bystander* FindOnlineBystander(const std::string& userId)
{
    const Bystander* one = FindBystander(userId);
    return one && one->AwayFor == 0 ? one : nullptr;
}

void SetUpRelations(Role& role, int64_t now)
{
    SocialRole& social = role.Social;
    social.Friends["901"] = RelationOf(Bystanders[1], 1, 0);
    social.Friends["901"].FriendCash = 40;
    // An offline friend's status is a moment, not a duration: three hours away gives now - 10,800.
    social.Friends["904"] = RelationOf(Bystanders[4], 1, now - Bystanders[4].AwayFor);
    social.Requests["900"] = RelationOf(Bystanders[0], 1, now - Bystanders[0].AwayFor);
    if (DataHelper::IsStudent(role.Level)) {
        social.Teacher = RelationOf(Bystanders[0], 2, now - 2 * Day);
        // A role of a student's level gets a teacher and no students.
        return;
    }
    Relation ready = RelationOf(Bystanders[2], 3, 0);
    ready.FriendCash = 120;
    Relation waiting = RelationOf(Bystanders[3], 3, now - Bystanders[3].AwayFor);
    waiting.FriendCash = 300;
    // The other student keeps a gift time of 0.
    waiting.CanSendGiftToStudentAt = now + 5 * Hour;
    social.Students = {{ready.UserId, ready}, {waiting.UserId, waiting}};
}

} // namespace velmor::sandbox
