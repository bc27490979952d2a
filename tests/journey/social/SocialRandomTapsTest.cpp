#include "journey/home/RandomTaps.h"
#include "sandbox/world/MailWorld.h"
#include "sandbox/world/SocialWorld.h"
#include "state/rules/social/Mentoring.h"

namespace velmor {
namespace {

using namespace random_taps;

// A social player is reached through a row of a row of the home: the blind taps need longer to find them.
constexpr int SocialRunTaps = 1'200;
constexpr FixedSeed PupilSeeds[] = {31, 32};
constexpr FixedSeed MentorSeeds[] = {37, 38, 41};

/// A player with plenty to read and answer: two blocked players, letters from others, and the new role's mail,
/// friends, request and teacher or students. The level decides which: below 8 a teacher, from 8 students.
class SocialRandomTaps : public RandomTaps {
protected:
    /// The glory holds the level: any reward raises the level to what the glory makes.
    SocialRandomTaps(int level, int64_t glory)
    {
        server.EditNewRoles([level, glory](sandbox::Role& role) { Befriend(role, level, glory); });
    }

    static void Befriend(sandbox::Role& role, int level, int64_t glory)
    {
        constexpr int64_t Hour = 3'600;
        role.Level = level;
        role.Stock[ResourceType::Glory] = glory;
        const int64_t now = role.SettledAt;
        role.Social = {};
        sandbox::SetUpRelations(role, now);
        role.Social.Blacklist = {{"903", "Brannoc"}, {"7001", "<color=red>Grim</color>"}};
        // Another request, and letters from others than the one the role starts with, one of them a reply.
        role.Social.Requests["902"] = {.UserId = "902",
                                       .Name = "Tamsin",
                                       .Warlord = 3,
                                       .Glory = 2'400,
                                       .Status = now - Hour,
                                       .FriendType = DataHelper::IsStudent(level) ? 2 : 3};
        for (const auto& [senderId, sender, title] : {std::tuple{"900", "Maren", "Scouts at the ford|2"},
                                                      std::tuple{"904", "<b>Ysolde</b>", "<sprite=3> Grain"}}) {
            const int id = sandbox::NextMailId(role.Letters);
            role.Letters[id] = {.SentAt = now - Hour * (id - 2),
                                .Sender = sender,
                                .Title = title,
                                .Text = "Meet me at the <link=\"9|x\">old mill</link>.",
                                .SenderId = senderId};
        }
    }
};

class PupilRandomTaps : public SocialRandomTaps {
protected:
    PupilRandomTaps() : SocialRandomTaps(7, 12'000) {}
};

class MentorRandomTaps : public SocialRandomTaps {
protected:
    MentorRandomTaps() : SocialRandomTaps(9, 35'000) {}
};

TEST_P(PupilRandomTaps, NeitherCrashNorWarn)
{
    Play(SocialRunTaps);
}

TEST_P(MentorRandomTaps, NeitherCrashNorWarn)
{
    Play(SocialRunTaps);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PupilRandomTaps, testing::ValuesIn(ChosenSeeds(PupilSeeds)));
INSTANTIATE_TEST_SUITE_P(Seeds, MentorRandomTaps, testing::ValuesIn(ChosenSeeds(MentorSeeds)));

} // namespace
} // namespace velmor
