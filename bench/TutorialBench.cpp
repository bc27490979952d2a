#include "AtHome.h"
#include "IdleFrames.h"
#include "data/ids/BuildingType.h"
#include "data/tables/guide/TutorialStepInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/tables/world/KingdomInfo.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

constexpr int GuidedQuest = 7001;

// The game's work in one frame at home while the hand follows a target, without drawing: the guide's marks on the
// capital, and the tutorial's hole and marks on it. Targets: 0.2 ms, and no allocation between the ticks (`idle_new`,
// `idle_heap`); see IdleHomeFrame for the counters.
void GuideFollowingTarget(benchmark::State& state)
{
    AtHome home;
    home.Edit([](sandbox::Role& role) {
        const QuestInfo& quest = QuestInfo::Get(GuidedQuest);
        role.Chapter = quest.Line;
        for (auto& [group, offered] : role.Quests[quest.Line])
            offered = group == quest.Group ? GuidedQuest : 0;
        role.GetBuilding(KingdomInfo::Get(role.Kingdom).Capital, BuildingType::Headquarters).Level = 1;
    });
    // The edit finishes an upgrade, whose notice must have gone as the arrival's have: its end is not the guide's.
    home.ui.Wait(10);
    home.ui.Tap("suggestMainQuest/buttonQuest");
    home.ui.WaitFor("NewbieStepUI/touchSpot");
    MeasureIdleFrames(state, home);
}

BENCHMARK(GuideFollowingTarget)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

void TutorialFollowingTarget(benchmark::State& state)
{
    AtHome home;
    for (const TutorialStepInfo& step : TutorialStepInfo::All())
        if (step.Type != 0 && step.StrParam == "HomeUI") {
            home.Flow().PlayTutorialStep(step.id);
            break;
        }
    home.ui.WaitFor("TutorialStepUI/touchSpot");
    MeasureIdleFrames(state, home);
}

BENCHMARK(TutorialFollowingTarget)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
