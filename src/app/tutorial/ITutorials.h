#pragma once

namespace velmor {

/// The tutorials' step machine. It points into every feature's screens, so it lives above the flow, which forwards to
/// it.
class ITutorials {
public:
    virtual ~ITutorials() = default;

    /// For a role that has just reached its home: starts, resumes or finishes the main tutorial.
    virtual void CheckPlayTutorial() = 0;
    virtual void PlayTutorialStep(int step) = 0;
    /// Completes the step playing: saves it when it is a checkpoint, then plays the next.
    virtual void NextTutorialStep() = 0;
    /// Plays the saved step's replay steps, then goes on from its replay step.
    virtual void StartReplayTutorial(int step) = 0;
    /// Resent after every failure.
    virtual void SaveTutorialStep(int step) = 0;
    /// Saves the next checkpoint of the tutorial playing and logs out.
    virtual void SkipCurrentClickStep() = 0;
    /// Chooses the hero who speaks and loads the portrait; does nothing when that hero is already loaded.
    virtual void LoadTutorialHeroTalk() = 0;
    /// Hides the overlay, its parts and the skip control.
    virtual void HideTutorial() = 0;
    /// For a logout: stops every step and highlight routine, forgets the steps still to play and ends the guide,
    /// so that nothing from this account plays over the next.
    virtual void StopTutorial() = 0;
    /// The step on screen, of whichever tutorial plays; 0 when none does.
    virtual int PlayingStep() const = 0;

    /// For a screen that opens: plays that screen's tutorial, once.
    virtual void CheckPlayContextTutorial(int tutorialId) = 0;
    virtual void PlayContextTutorialStep(int step) = 0;
    virtual void NextContextTutorialStep() = 0;
    virtual void StartReplayContextTutorial(int step) = 0;
    virtual void SaveContextTutorialStep(int tutorialId, int step, bool loading) = 0;
};

/// The guide that points at each chapter quest's controls. It blocks nothing.
class INewbieGuide {
public:
    virtual ~INewbieGuide() = default;

    /// False when the quest bar's quest has no guide.
    virtual bool StartNewBieGuide() = 0;
    virtual bool IsPlayingNewbieGuide() const = 0;
    virtual void EndNewbieGuideStep() = 0;
    virtual void NextNewbieClickStep() = 0;
};

} // namespace velmor
