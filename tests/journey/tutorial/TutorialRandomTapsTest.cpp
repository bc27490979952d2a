#include "data/ids/BuildingType.h"
#include "data/tables/guide/TutorialStepInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "journey/home/RandomTaps.h"

namespace velmor {
namespace {

using namespace random_taps;

// Seed 42 once found a talk waiting for the battle's result after a refused attack, with input off for good.
constexpr FixedSeed Seeds[] = {41, 42, 43, 44};
// Seed 8114 once crashed on a war map's badge, drawn before it had a picture.
constexpr FixedSeed GuideSeeds[] = {41, 42, 43, 44, 8114};
// Seed 8005 answered a lost reply's error during a step, and the next tap opened a dialog over the step's screen.
constexpr FixedSeed TutorialSeeds[] = {41, 42, 43, 44, 8005};

/// A new player, with the tutorial ahead: the taps meet its overlay first, and after it the quiz, the chapter quests'
/// guide and the screens' own tutorials. The taps stay blind.
class TutorialRandomTaps : public RandomTaps {
protected:
    TutorialRandomTaps()
    {
        server.WithWorld([](sandbox::World& world) { world.SkipTutorial = false; });
    }
};

TEST_P(TutorialRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialRandomTaps, testing::ValuesIn(ChosenSeeds(TutorialSeeds)));

/// A new player whose tutorial points, at its first click, at what the screen lacks: the step gives up, and the taps
/// find the skip, the sign-out it leads to and the tutorial resumed after it.
class SkipRandomTaps : public TutorialRandomTaps {
protected:
    static constexpr int UnknownKind = 42;

    /// Each launch reads the tables afresh: the step is spoiled again on the way in.
    void ArriveHome() override
    {
        for (const TutorialStepInfo& step : TutorialStepInfo::All())
            if (step.Type != 0) {
                TutorialStepInfo lacking = step;
                lacking.IntParams = {UnknownKind};
                TutorialStepInfo::Add(lacking);
                return;
            }
    }
};

TEST_P(SkipRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SkipRandomTaps, testing::ValuesIn(ChosenSeeds(Seeds)));

/// A player after the tutorial whose chapter quest has a guide, who starts it each time he is home: the taps then
/// go on over its marks, beside them or on them. Half the seeds follow the research quest, whose guide points at a
/// cell of the research tree that is made only when the tree shows.
class GuideRandomTaps : public RandomTaps {
protected:
    static constexpr int BuildQuest = 7001;
    static constexpr int ResearchQuest = 8003;

    GuideRandomTaps()
    {
        server.EditNewRoles([guided = Seed() % 2 == 0 ? ResearchQuest : BuildQuest](sandbox::Role& role) {
            const QuestInfo& quest = QuestInfo::Get(guided);
            role.Chapter = quest.Line;
            for (auto& [group, offered] : role.Quests[quest.Line])
                offered = 0;
            role.Quests[quest.Line][quest.Group] = guided;
            role.GetBuilding(KingdomInfo::Get(role.Kingdom).Capital, BuildingType::Headquarters).Level = 1;
            role.Deeds.erase(quest.Action);
        });
    }

    void ArriveHome() override
    {
        if (const Node bar = ui.Find("suggestMainQuest/buttonQuest"); bar && Button(bar).IsInteractable()) {
            ui.TapAt(bar.ScreenRect().Center());
            guidesStarted += Flow().IsPlayingNewbieGuide() ? 1 : 0;
        }
    }

    void TearDown() override { std::cout << Format("Seed {0} started {1} guides\n", Seed(), guidesStarted); }

    int guidesStarted = 0;
};

TEST_P(GuideRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, GuideRandomTaps, testing::ValuesIn(ChosenSeeds(GuideSeeds)));

} // namespace
} // namespace velmor
