#pragma once

#include "app/states/StateHandler.h"
#include "data/VelmorSettings.h"

namespace velmor {

class GameFlow;
class IntroUI;
class UIController;

/// Settles the server and the language, and plays the intro on the first launch.
class InitState final : public StateHandler {
public:
    static constexpr const char* KEY_INTRO_FINISHED = "INTRO_FINISHED";

    explicit InitState(GameFlow& flow) : flow(flow) {}

    /// What a launch starts from: the first server, and a language unless one is stored.
    void ChooseDefaults();

    void Enter() override;
    void Exit() override;

    /// The slideshow was seen in an earlier run, or a kingdom's intro in this one.
    bool DoneShowIntro = false;

private:
    void OpenChooserIfNeeded();
    void SelectServer(VelmorSettings::ConfigId id);
    void SelectLanguage(UILanguage language);
    Routine WaitFinishedCleanCachedUIInstances();
    Routine PlayIntro();
    void PatchUnlessChoosing();

    GameFlow& flow;
    Weak<UIController> chooser;
};

} // namespace velmor
