#include "AtHome.h"
#include "IdleFrames.h"
#include "data/ids/BuildingType.h"
#include "data/tables/guide/TutorialStepInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/tables/world/KingdomInfo.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace velmor {
namespace {

constexpr int GuidedQuest = 7001;

/// The main quest that the guide leads to, offered at home, with the capital's headquarters to be built up.
void OfferGuidedQuest(AtHome& home)
{
    home.Edit([](sandbox::Role& role) {
        const QuestInfo& quest = QuestInfo::Get(GuidedQuest);
        role.Chapter = quest.Line;
        for (auto& [group, offered] : role.Quests[quest.Line])
            offered = group == quest.Group ? GuidedQuest : 0;
        role.GetBuilding(KingdomInfo::Get(role.Kingdom).Capital, BuildingType::Headquarters).Level = 1;
    });
    // The edit finishes an upgrade, whose notice must have gone as the arrival's have: its end is not the guide's.
    home.ui.Wait(10);
    home.ui.Render();
}

/// The first step at home of the kind asked for: a talk, or a click on the home itself.
int StepAtHome(bool talk)
{
    for (const TutorialStepInfo& step : TutorialStepInfo::All())
        if (talk ? step.Type == 0 : step.Type != 0 && step.StrParam == "HomeUI")
            return step.id;
    throw std::logic_error("no such tutorial step");
}

// The tutorial's overlay on a talk or a marked target, and the guide's hand, from the call or the tap to the first
// drawing. Target: 33 ms, two frames.
void FirstOpeningOfTutorialStep(benchmark::State& state, bool talk)
{
    AtHome home;
    const int step = StepAtHome(talk);
    for (auto _ : state)
        Report(state, home.TimeToShow([&] { home.Flow().PlayTutorialStep(step); },
                                      talk ? "TutorialStepUI/heroMessage" : "TutorialStepUI/touchSpot"));
}

void FirstOpeningOfGuide(benchmark::State& state)
{
    AtHome home;
    OfferGuidedQuest(home);
    for (auto _ : state)
        Report(state, home.TimeToShow("suggestMainQuest/buttonQuest", "NewbieStepUI/touchSpot"));
}

const bool registered = [] {
    RegisterFirstOpening("TutorialStepUI/talk",
                         [](benchmark::State& state) { FirstOpeningOfTutorialStep(state, true); });
    RegisterFirstOpening("TutorialStepUI/marking",
                         [](benchmark::State& state) { FirstOpeningOfTutorialStep(state, false); });
    RegisterFirstOpening("NewbieStepUI", FirstOpeningOfGuide);
    return true;
}();

// The game's work in one frame at home while the hand follows a target, without drawing: the guide's marks on the
// capital, and the tutorial's hole and marks on it. Targets: 0.2 ms, and no allocation between the ticks (`idle_new`,
// `idle_heap`); see IdleHomeFrame for the counters.
void GuideFollowingTarget(benchmark::State& state)
{
    AtHome home;
    OfferGuidedQuest(home);
    home.ui.Tap("suggestMainQuest/buttonQuest");
    home.ui.WaitFor("NewbieStepUI/touchSpot");
    MeasureIdleFrames(state, home);
}

BENCHMARK(GuideFollowingTarget)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

void TutorialFollowingTarget(benchmark::State& state)
{
    AtHome home;
    home.Flow().PlayTutorialStep(StepAtHome(false));
    home.ui.WaitFor("TutorialStepUI/touchSpot");
    MeasureIdleFrames(state, home);
}

BENCHMARK(TutorialFollowingTarget)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
