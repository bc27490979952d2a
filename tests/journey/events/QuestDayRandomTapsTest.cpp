#include "journey/home/RandomTaps.h"
#include "sandbox/world/Quests.h"
#include "state/models/quests/QuestLineModel.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr FixedSeed Seeds[] = {31, 32, 33, 34, 35};

/// Where the player goes first, and again after each relaunch: one place after the other, from the one that the seed
/// chooses.
constexpr const char* Entrances[] = {"HomeOffers/objEventPayMilestones", "HomeEventIcons/eventIcon30",
                                     "HomeMenu/buttonQuests", "HomeMenu/buttonEvents", "HomeEventIcons/eventIcon35"};

/// A player in the middle of the day's quests: four claimed, so that one more claim opens the first chest, with the
/// chapter, the main and goal lines, both timed lines free and the season's events running, as a new role has them.
/// The taps stay blind.
class MidDayRandomTaps : public RandomTaps {
protected:
    MidDayRandomTaps() { server.EditNewRoles(MidDay); }

    void ArriveHome() override
    {
        // A message from the way in may stand over the home: then the taps start there.
        if (const Node entrance = ui.Find(Entrances[nextEntrance++ % std::size(Entrances)]))
            ui.TapAt(entrance.ScreenRect().Center());
    }

    static void MidDay(sandbox::Role& role)
    {
        constexpr size_t ClaimedBefore = 4;
        // The last groups of the day, claimed: the done ones stay to claim.
        std::map<int, int>& daily = role.Quests[QuestLineId::Daily];
        for (auto group = daily.rbegin(); group != daily.rend() && role.ClaimedToday.size() < ClaimedBefore; ++group)
            if (!sandbox::IsQuestDone(role, group->second)) {
                role.ClaimedToday.push_back(group->second);
                group->second = 0;
            }
        role.QuestLineBusyUntil.clear();
    }

    size_t nextEntrance = Seed();
};

TEST_P(MidDayRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MidDayRandomTaps, testing::ValuesIn(ChosenSeeds(Seeds)));

} // namespace
} // namespace velmor
