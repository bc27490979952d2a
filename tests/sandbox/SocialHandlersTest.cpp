/*
 * Plays two accounts against one sandbox and checks that what one does to their bond shows up in
 * the other's client. A test sends a request through As, which speaks for one player and returns
 * whether the request succeeded. It then waits with Until for the models of both sides, because
 * the reply reaches the sender alone and says nothing about when the other client is synced. The
 * outcome and error fields are shared by both players, so requests go out one at a time.
 */
#include "SandboxPlayer.h"
#include "data/ids/ResourceType.h"
#include "data/tables/guild/TeacherGiftInfo.h"
#include "state/models/guild/GuildMember.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/social/SocialResponses.h"

namespace velmor {
namespace {

class SocialHandlers : public SandboxTest {
protected:
    // The edit in the body needs Brenna's role to exist, so it runs after both joins. It also
    // empties her social state, so that no earlier bond gets in the way of a new one.
    SocialHandlers() : teacher(Join("Aldric")), student(Join("Brenna"))
    {
        // Brenna is young enough to be taught.
        Edit([](sandbox::Role& role) {
            role.Stock[ResourceType::Glory] = 11'000;
            role.Level = 7;
            role.Social = {};
        });
    }

    static const CommunicationModel& Relations(SandboxPlayer& who) { return who.Session.Client().CommunicationData(); }
    static std::string IdOf(SandboxPlayer& who) { return who.Session.Client().IndexModel().UserId(); }

    // The caller passes a function and not a finished request, because the callback from Reply()
    // has to be made here, just before sending. The wait ends once that callback has set outcome,
    // so a refusal has to answer it with false. Meanwhile the sender's error dialogs are confirmed
    // and the latest message is kept in error.
    bool As(SandboxPlayer& who, const std::function<void(Callback<bool>)>& send)
    {
        error.clear();
        send(Reply());
        Until([&] {
            if (!who.Dialogs.ServerErrors.empty())
                error = who.Dialogs.ConfirmServerError().Message;
            return outcome.has_value();
        });
        return *outcome;
    }

    // Members are initialised in the order of their declaration, so the teacher joins first and
    // the student second. Swapping these two lines would swap the joins, whatever the
    // constructor's list says.
    SandboxPlayer& teacher;
    SandboxPlayer& student;
};

TEST_F(SocialHandlers, ARequestReachesTheOtherAccountAndAnAnswerJoinsAndARemovalPartsBoth)
{
    const std::string aldric = IdOf(teacher), brenna = IdOf(student);
    ASSERT_TRUE(As(teacher, [&](auto done) { teacher.Session.NET_FriendRequest(brenna, GuildMember::Friend, done); }));
    Until([&] { return FindByUserId(Relations(student).Requests(), aldric) && Relations(student).IsHasRequest(); });

    ASSERT_TRUE(As(student, [&](auto done) { student.Session.NET_FriendResponse(aldric, 1, true, done); }));
    Until([&] { return Relations(teacher).IsFriend(brenna) && Relations(student).IsFriend(aldric); });
    EXPECT_FALSE(Relations(student).IsHasRequest());
    EXPECT_FALSE(FindByUserId(Relations(student).Requests(), aldric));
    // The two are friends by now, so asking again is refused.
    EXPECT_FALSE(As(teacher, [&](auto done) { teacher.Session.NET_FriendRequest(brenna, 1, done); }));

    // One side ends the friendship, and the wait below passes only when it is gone from both
    // clients.
    ASSERT_TRUE(As(teacher, [&](auto done) { teacher.Session.NET_Unfriend(GuildMember::Friend, brenna, done); }));
    Until([&] { return !Relations(teacher).IsFriend(brenna) && !Relations(student).IsFriend(aldric); });
}

TEST_F(SocialHandlers, ATeachersGiftPaysTheStudentOnceADay)
{
    const std::string aldric = IdOf(teacher), brenna = IdOf(student);
    ASSERT_TRUE(As(teacher, [&](auto done) { teacher.Session.NET_FriendRequest(brenna, GuildMember::Student, done); }));
    Until([&] { return FindByUserId(Relations(student).Requests(), aldric) != nullptr; });
    ASSERT_TRUE(As(student, [&](auto done) { student.Session.NET_FriendResponse(aldric, 3, true, done); }));
    // The bond is stored differently at each end: the student has a single teacher, the teacher a
    // list of students. Both must be in place before the gift is sent.
    Until([&] {
        return Relations(student).Teacher().UserId() == aldric && FindByUserId(Relations(teacher).Students(), brenna);
    });
    EXPECT_TRUE(Relations(student).IsStudentOrTeacher(aldric));

    const TeacherGiftInfo& gift = TeacherGiftInfo::Get(2);
    const int64_t before = student.Session.Client().GetResourceAvailable(gift.ResType);
    ASSERT_TRUE(As(teacher, [&](auto done) { teacher.Session.NET_TeacherSendGift(brenna, 2, done); }));
    // The amount must match exactly. A gift paid twice would overshoot before + ResValue and leave
    // this condition false.
    Until([&] { return student.Session.Client().GetResourceAvailable(gift.ResType) == before + gift.ResValue; });
    const Ref<GuildMember> shown = FindByUserId(Relations(teacher).Students(), brenna);
    // The next gift is due later than the server's present time, which is why the same gift sent
    // again is refused.
    EXPECT_GT(shown->CanSendGiftToStudentAt(), teacher.Session.Client().ServerNow());
    EXPECT_FALSE(As(teacher, [&](auto done) { teacher.Session.NET_TeacherSendGift(brenna, 2, done); }));

    // The student leaves the teacher, and both forget the bond.
    ASSERT_TRUE(As(student, [&](auto done) { student.Session.NET_Unfriend(GuildMember::Teacher, aldric, done); }));
    // A student without a teacher still gets an object from Teacher(), and its id of 0 marks the
    // absence. The list of students answers with null instead.
    Until(
        [&] { return Relations(student).Teacher().Id() == 0 && !FindByUserId(Relations(teacher).Students(), brenna); });
    EXPECT_FALSE(Relations(student).IsStudentOrTeacher(aldric));
}

TEST_F(SocialHandlers, ProfilesAndTheBlacklistKnowAccountsAndTheChatsSpeakersOnly)
{
    const std::string brenna = IdOf(student);
    struct Case {
        std::string userId;
        bool known;
        std::string name;
    };
    // Brenna has joined as a player, 901 is known to the sandbox although nobody joined under that
    // id here, and 4242 belongs to no one.
    for (const Case& shown : {Case{brenna, true, "Brenna"}, Case{"901", true, "Osric"}, Case{"4242", false, ""}}) {
        SCOPED_TRACE(shown.userId);
        std::optional<FetchOppInfoResponse> reply;
        teacher.Session.NET_FetchOpponentInfo(shown.userId,
                                              Owned([&](const FetchOppInfoResponse& answer) { reply = answer; }));
        // A refusal may show as a dialog with no reply, so the wait ends on either. The check
        // below counts a missing reply and an unsuccessful one alike as unknown.
        Until([&] { return reply.has_value() || !teacher.Dialogs.ServerErrors.empty(); });
        EXPECT_EQ(reply && reply->Success(), shown.known);
        if (shown.known) {
            EXPECT_EQ(reply->Opponent->RoleId(), shown.name);
        }
        // Confirms the refusal of the profile request, so that As below collects the errors of its
        // own request.
        if (!teacher.Dialogs.ServerErrors.empty())
            teacher.Dialogs.ConfirmServerError();

        EXPECT_EQ(As(teacher, [&](auto done) { teacher.Session.NET_UpdateBlacklist(shown.userId, true, done); }),
                  shown.known);
    }
    // Three ids were sent but 4242 was refused, which leaves two.
    Until([&] { return Relations(teacher).BlockedCount() == 2; });
    // The blacklist is a flat list of strings with more than one entry for an account: with two
    // accounts blocked, index 3 holds the name of the second.
    EXPECT_EQ(Relations(teacher).Blacklist()[3], "Osric");
    ASSERT_TRUE(As(teacher, [&](auto done) { teacher.Session.NET_UpdateBlacklist(brenna, false, done); }));
    Until([&] { return Relations(teacher).BlockedCount() == 1; });
    EXPECT_FALSE(Relations(teacher).Contains(brenna));
}

} // namespace
} // namespace velmor
