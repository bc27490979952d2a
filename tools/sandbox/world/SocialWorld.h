#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmor::sandbox {

struct Role;

/// Another player as a friend list shows them.
struct Relation {
    std::string UserId;
    std::string Name;
    int Warlord = 0;
    int64_t Glory = 0;
    /// 0 while online, else when they left.
    int64_t Status = 0;
    /// 1 friend, 2 teacher, 3 student; in a request, what was asked.
    int FriendType = 1;
    int FriendCash = 0;
    int64_t CanSendGiftToStudentAt = 0;
    /// The client's maps never forget a member: one that has gone is sent as removed.
    bool Gone = false;
};

/// By user id.
using Relations = std::map<std::string, Relation>;

/// A player's blacklist, teacher, students, friends and the requests that wait for an answer.
struct SocialRole {
    /// Pairs of user id and name, in the order they were blocked.
    std::vector<std::pair<std::string, std::string>> Blacklist;
    std::optional<Relation> Teacher;
    Relations Students;
    Relations Friends;
    Relations Requests;

    bool HasRequest() const;
};

/// The sample players of the chat histories, the guild, the new roles' relations and the mail, who have no account:
/// each id is one person wherever it appears.
struct Bystander {
    const char* UserId;
    const char* Name;
    int64_t Glory;
    int Warlord;
    /// How long ago they left; 0 while they are online.
    int64_t AwayFor = 0;
};
// A teacher's glory, then four of a student's.
inline constexpr Bystander Bystanders[] = {{"900", "Maren", 52'000, 1, 20 * 60},
                                           {"901", "Osric", 18'000, 2},
                                           {"902", "Tamsin", 2'400, 3},
                                           {"903", "Brannoc", 9'000, 4, 60 * 60},
                                           {"904", "Ysolde", 14'000, 5, 3 * 60 * 60},
                                           {"905", "Dunya", 8'800, 20}};
/// The one of the cast who answers a private line, so that a private chat can be tried by hand.
inline constexpr const char* AnsweringBystanderId = "901";
const Bystander* FindBystander(const std::string& userId);
/// A sample player shown online, who takes private lines and letters; null for anyone else.
const Bystander* FindOnlineBystander(const std::string& userId);

/// A friend online and one offline, a request, and a teacher (below level 8) or two students.
void SetUpRelations(Role& role, int64_t now);

/// The map id that the client keeps a member under.
int MemberId(const std::string& userId);

} // namespace velmor::sandbox
