#pragma once

#include "data/tables/guide/TutorialStepInfo.h"
#include "engine/widgets/Button.h"
#include "journey/tutorial/TutorialSaves.h"
#include "sandbox/world/World.h"
#include "support/ScriptedOutside.h"
#include "support/ui/Journey.h"
#include "ui_common/GameUI.h"
#include "ui_common/tutorial/TutorialStepUI.h"

#include <gtest/gtest.h>

namespace velmor {

/// A role that plays the tutorials, and a player who does what the hand shows.
class TutorialJourney : public Journey {
protected:
    /// A new role, from its kingdom's intro.
    void EnterAsNewRole()
    {
        services.Analytics().Available = true;
        server.WithWorld([](sandbox::World& world) { world.SkipTutorial = false; });
        EnterHome();
    }

    TutorialStepUI& Overlay()
    {
        for (const Node& child : GameUI::Instance().RootTutorial.Children())
            if (const Weak<TutorialStepUI> found = child.Find<TutorialStepUI>())
                return *found;
        throw std::logic_error("no tutorial overlay");
    }

    bool Shown() { return Overlay().IsActiveInHierarchy(); }
    bool Waits() { return Shown() && (Overlay().IsTalking() || Overlay().IsMarking() || Overlay().IsBlocking()); }

    /// One step as a player takes it: both taps on a talk, or a press at the middle of the highlight through the
    /// blocker (a slider is dragged to its end). Fails when the step gave up.
    void TakeStep()
    {
        ui.WaitUntil([this] { return Waits(); }, "a tutorial step", 30);
        // The highlight follows a target that may still be moving in.
        ui.Wait(Overlay().IsMarking() ? markedSeconds : 0.5);
        const int step = Flow().PlayingTutorialStep();
        if (getenv("TUTORIAL_TRACE")) {
            std::string names;
            for (const auto& screen : GameUI::Instance().ActiveControllers())
                if (screen)
                    names += screen->GetNode().Describe() + " ";
            fprintf(stderr, "step %d talking %d: %s\n", step, Overlay().IsTalking(), names.c_str());
        }
        if (Overlay().IsBlocking()) {
            ui.Render();
            ui.Shot("tutorial/gave-up");
            FAIL() << "step " << step << " gave up";
        }
        if (Overlay().IsTalking()) {
            const Vector2 bubble = ui.Find("TutorialStepUI/heroMessage").ScreenRect().Center();
            ui.TapAt(bubble);
            ui.Step();
            ui.TapAt(bubble);
        } else {
            const Vector2 centre = ui.Find("TutorialStepUI/touchSpot").ScreenRect().Center();
            if (ui.Find("TutorialStepUI/transArrowSlider"))
                ui.Drag(centre, centre + Vector2{600, 0});
            else
                ui.TapAt(centre);
        }
        ui.Step(2);
    }

    /// Until the tutorial that plays has ended, or `until` holds.
    void PlayOn(const std::function<bool()>& until = {})
    {
        for (int taken = 0; taken < 300; ++taken) {
            ui.WaitUntil([&] { return Waits() || Flow().PlayingTutorialStep() == 0 || (until && until()); },
                         "the next step", 30);
            if (Flow().PlayingTutorialStep() == 0 || (until && until()))
                return;
            TakeStep();
            if (testing::Test::HasFatalFailure())
                return;
        }
        FAIL() << "the tutorial never ends";
    }

    /// Signs in again: the tutorial plays the first of the steps that the saved checkpoint replays.
    void ExpectResumeFrom(int checkpoint)
    {
        Restart();
        ResumeToHome();
        ui.WaitUntil([this] { return Waits(); }, "the resume");
        const TutorialStepInfo& saved = TutorialStepInfo::Get(checkpoint);
        EXPECT_EQ(Flow().PlayingTutorialStep(),
                  saved.ReplayParentSteps.empty() ? saved.ReplayStep : saved.ReplayParentSteps.front());
    }

    std::vector<int> Saved() { return SavedTutorialSteps(server); }

    /// How long the player looks at a marked target before pressing it.
    double markedSeconds = 0.5;
    std::vector<std::pair<int, int>> ContextSaved() { return SavedContextSteps(server); }

    std::vector<std::string> Events(bool attribution = false)
    {
        std::vector<std::string> names;
        if (attribution)
            for (const auto& [name, values] : services.Attribution().Events)
                names.push_back(name);
        else
            for (const auto& [name, parameters] : services.Analytics().Events)
                names.push_back(name);
        return names;
    }

    /// The checkpoints of a chain in the order it plays them from its first step, and its end.
    static std::vector<int> Checkpoints(int first)
    {
        std::vector<int> marked;
        for (int step = first; step != 1000 && marked.size() < 500;) {
            const TutorialStepInfo& row = TutorialStepInfo::Get(step);
            if (row.Marked > 0)
                marked.push_back(step);
            step = row.NextStep;
        }
        marked.push_back(1000);
        return marked;
    }
};

} // namespace velmor
